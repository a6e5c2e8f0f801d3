#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FennickSDK {

/// A JSON document whose getters never fail: a missing key, a wrong type or a text that did not parse all give the
/// caller's default. Server replies and data files are read through it. Sub-dictionaries are independent copies.
class CDictionaryDataGather {
public:
    CDictionaryDataGather() = default;
    explicit CDictionaryDataGather(std::string_view text) { InitWithDescription(text); }

    /// Replaces the content by the parsed text; a text that is not JSON leaves it empty.
    void InitWithDescription(std::string_view text);
    void InitWithValue(const Json::Value& value) { value_ = value; }
    /// The content as indented JSON text.
    std::string GetDescription() const;
    void CleanUp() { value_ = Json::Value(); }

    bool isObject() const { return value_.isObject(); }
    std::vector<std::string> GetAllMemberNames() const;
    /// Members of an object or elements of an array.
    int GetItemCount() const { return static_cast<int>(value_.size()); }
    /// Elements of the array under the key; 0 when it is no array.
    int getArrayCount(std::string_view key) const;

    bool IsKeyValidate(std::string_view key) const;
    Json::ValueType GetItemType(std::string_view key) const { return member(key).type(); }
    Json::ValueType GetItemType(int index) const;
    int GetItemIntValue(std::string_view key, int fallback = 0) const;
    double GetItemFloatValue(std::string_view key, double fallback = 0) const;
    std::optional<std::string> GetItemStringValue(std::string_view key) const;
    bool GetItemBoolValue(std::string_view key) const;
    std::optional<CDictionaryDataGather> GetSubDictionary(std::string_view key) const;

    Json::ValueType GetItemTypeFromArray(std::string_view key, int index) const;
    std::optional<CDictionaryDataGather> GetSubItemFromArray(std::string_view key, int index) const;
    std::optional<std::string> GetStringValueFromArray(std::string_view key, int index) const;
    int GetIntValueFromArray(std::string_view key, int index, int fallback = 0) const;
    double GetFloatValueFromArray(std::string_view key, int index, double fallback = 0) const;

    /// Sets a member to a number, a text or a copy of a dictionary.
    void InsertItem(const std::string& key, const Json::Value& value);
    void InsertItem(const std::string& key, const CDictionaryDataGather& value) { InsertItem(key, value.value_); }
    bool DeleteItem(const std::string& key);
    /// Appends to the array under the key, making it if need be. False when the key holds something else.
    bool InsertItemToArray(const std::string& key, const Json::Value& value);
    bool InsertItemToArray(const std::string& key, const CDictionaryDataGather& value) {
        return InsertItemToArray(key, value.value_);
    }

private:
    // Both answer a null value for what is not there.
    const Json::Value& member(std::string_view key) const;
    const Json::Value& ValidateArrayItem(std::string_view key, int index) const;

    bool acceptsMembers() const { return value_.isObject() || value_.isNull(); }

    Json::Value value_;
};

}  // namespace FennickSDK
