#pragma once

#include <any>
#include <string>

#include "engine/core/Geometry.h"

/// The keyed archive that framework objects write themselves to. The game stores nothing this way, so the class only
/// fixes the interface: every operation raises an assertion and yields an empty value.
class CCCoder {
public:
    void encodeObject(const std::any& object, const std::string& key);
    void encodeCCPoint(engine::Point point, const std::string& key);
    void encodeInt(int value, const std::string& key);
    void encodeFloat(float value, const std::string& key);
    void encodeBool(bool value, const std::string& key);

    std::any decodeObjectForKey(const std::string& key);
    engine::Point decodeCCPointForKey(const std::string& key);
    int decodeIntForKey(const std::string& key);
    float decodeFloatForKey(const std::string& key);
    bool decodeBoolForKey(const std::string& key);

    /// The object under a key, or an empty one when it is missing or of another type.
    template <typename T>
    T decode(const std::string& key) {
        const std::any object = decodeObjectForKey(key);
        const T* value = std::any_cast<T>(&object);
        return value ? *value : T{};
    }
};
