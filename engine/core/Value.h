#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

/// A node of a property list: nothing, a text, an array or a dictionary. Copies are deep.
///
/// Reading never fails: a missing key or index is a null value, and that reads as 0, false, "" or no elements.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = OrderedMap<Value>;

    Value();
    Value(std::string text);
    Value(const char* text);
    /// Numbers and flags are kept as text, as in a file.
    Value(int number);
    Value(float number);
    Value(bool flag);
    Value(Array array);
    Value(Dictionary dictionary);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    const std::string& asString() const { return text_; }
    /// The leading digits: "12.7" is 12.
    int asInt() const;
    float asFloat() const;
    /// False for "", "0" and "false".
    bool asBool() const;
    const Array& asArray() const { return array_; }
    const Dictionary& asDictionary() const;

    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;
    bool contains(std::string_view key) const;
    /// The number of elements or entries.
    std::size_t size() const;

    /// For changing the tree; a value of another kind first becomes an empty array or dictionary.
    Array& editArray();
    Dictionary& editDictionary();
    void set(std::string_view key, Value value);

private:
    enum class Kind { Null, Text, Array, Dictionary };

    void swap(Value& other) noexcept;

    Kind kind_ = Kind::Null;
    std::string text_;
    Array array_;
    std::unique_ptr<Dictionary> dictionary_;
};

}  // namespace engine
