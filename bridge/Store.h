#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/Text.h"

namespace engine {
class Value;
}

/// The key-value store, which holds all settings and progress. It lives on the Java side and the library keeps no
/// copy. A getter answers its fallback when the key is absent or Java cannot answer; a setter ignores a null key.
namespace wrapper {

bool getBooleanForKey(Text key, bool fallback = false);
int getIntegerForKey(Text key, int fallback = 0);
float getFloatForKey(Text key, float fallback = 0);
std::string getStringForKey(Text key, Text fallback = nullptr);

void setBooleanForKey(Text key, bool value);
/// `flush` is ignored: only `dataFlush` commits.
void setIntegerForKey(Text key, int value, bool flush = false);
void setFloatForKey(Text key, float value);
void setStringForKey(Text key, Text value);

void dataFlush();
inline void synchronize() {}

/// Stores the items as an XML document whose root is named by the key.
void setCCArrayForKey(Text key, const std::vector<std::string>& items);
/// Nothing when the value is empty, unparsable or without items.
std::optional<std::vector<std::string>> getCCArrayForKey(Text key);

/// This platform stores no dictionaries.
inline void setCCDictionaryForKey(Text key, const engine::Value* dictionary) {}
inline const engine::Value* getCCDictionaryForKey(Text key) {
    return nullptr;
}

/// The lowercase hexadecimal MD5 of the text followed by the device id.
std::string signUserData(Text text);
bool checkUserData(Text text, Text signature);

/// How many missions of a type (1 normal, 2 special) were played on a mission day.
int getMissionCount(int type, int day);
void setMissionCount(int value, int day, int type);

}  // namespace wrapper
