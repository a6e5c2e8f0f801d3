/*
 * Wraps one JSON value so that reads answer a default instead of throwing. Keyed getters fetch
 * their value through member or ValidateArrayItem, which give a shared null value for what is
 * absent, and test its type before converting it. The writing methods first test the type of the
 * root, so they leave an array or a plain value as it is.
 */
#include "sdk/CDictionaryDataGather.h"

#include <json/reader.h>
#include <json/writer.h>

#include <limits>

// JsonCpp throws when a value is used as the wrong type, so every use below tests the type first.

namespace FennickSDK {
namespace {

const Json::Value& elementOf(const Json::Value& array, int index) {
    // A negative index is ruled out before the cast, which would make it a large unsigned number.
    const bool present = array.isArray() && index >= 0 && array.isValidIndex(static_cast<Json::ArrayIndex>(index));
    return present ? array[index] : Json::Value::nullSingleton();
}

double toDouble(const Json::Value& value, double fallback) {
    // A bool counts as 1 or 0, but a text such as "12" gives the fallback.
    return value.isNumeric() || value.isBool() ? value.asDouble() : fallback;
}

int toInt(const Json::Value& value, int fallback) {
    const double number = toDouble(value, fallback);
    // Casting a double outside the range of int is undefined, so 3000000000 gives the fallback,
    // while 3.9 is cut to 3.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : fallback;
}

std::optional<std::string> toText(const Json::Value& value) {
    // Needed because asString also converts numbers and null to text without an exception.
    if (!value.isString()) return std::nullopt;
    return value.asString();
}

std::optional<CDictionaryDataGather> toDictionary(const Json::Value& value) {
    if (!value.isArray() && !value.isObject()) return std::nullopt;
    CDictionaryDataGather dictionary;
    dictionary.InitWithValue(value);
    return dictionary;
}

}  // namespace

void CDictionaryDataGather::InitWithDescription(std::string_view text) {
    CleanUp();
    if (text.empty()) return;
    try {
        // The last argument drops comments found in the text. A failed parse may leave part of a
        // document behind, hence the second CleanUp.
        if (!Json::Reader().parse(text.data(), text.data() + text.size(), value_, false)) CleanUp();
    } catch (const Json::Exception&) {
        // The reader gives up this way on a text that nests too deeply.
        CleanUp();
    }
}

std::string CDictionaryDataGather::GetDescription() const {
    return Json::StyledWriter().write(value_);
}

std::vector<std::string> CDictionaryDataGather::GetAllMemberNames() const {
    return value_.isObject() ? value_.getMemberNames() : std::vector<std::string>();
}

const Json::Value& CDictionaryDataGather::member(std::string_view key) const {
    // On a const value the lookup does not add a missing key but gives the null value. The test
    // matters because a parsed root may also be an array or a plain value.
    return value_.isObject() ? value_[std::string(key)] : Json::Value::nullSingleton();
}

const Json::Value& CDictionaryDataGather::ValidateArrayItem(std::string_view key, int index) const {
    return elementOf(member(key), index);
}

int CDictionaryDataGather::getArrayCount(std::string_view key) const {
    const Json::Value& array = member(key);
    return array.isArray() ? static_cast<int>(array.size()) : 0;
}

bool CDictionaryDataGather::IsKeyValidate(std::string_view key) const {
    // True also for a member that holds null, which the getters cannot tell from a missing one.
    return value_.isObject() && value_.isMember(std::string(key));
}

Json::ValueType CDictionaryDataGather::GetItemType(int index) const {
    return elementOf(value_, index).type();
}

int CDictionaryDataGather::GetItemIntValue(std::string_view key, int fallback) const {
    return toInt(member(key), fallback);
}

double CDictionaryDataGather::GetItemFloatValue(std::string_view key, double fallback) const {
    return toDouble(member(key), fallback);
}

std::optional<std::string> CDictionaryDataGather::GetItemStringValue(std::string_view key) const {
    return toText(member(key));
}

bool CDictionaryDataGather::GetItemBoolValue(std::string_view key) const {
    const Json::Value& value = member(key);
    // No conversion here: the number 1 and the text "true" both give false.
    return value.isBool() && value.asBool();
}

std::optional<CDictionaryDataGather> CDictionaryDataGather::GetSubDictionary(std::string_view key) const {
    return toDictionary(member(key));
}

Json::ValueType CDictionaryDataGather::GetItemTypeFromArray(std::string_view key, int index) const {
    return ValidateArrayItem(key, index).type();
}

std::optional<CDictionaryDataGather> CDictionaryDataGather::GetSubItemFromArray(std::string_view key, int index) const {
    return toDictionary(ValidateArrayItem(key, index));
}

std::optional<std::string> CDictionaryDataGather::GetStringValueFromArray(std::string_view key, int index) const {
    return toText(ValidateArrayItem(key, index));
}

int CDictionaryDataGather::GetIntValueFromArray(std::string_view key, int index, int fallback) const {
    return toInt(ValidateArrayItem(key, index), fallback);
}

double CDictionaryDataGather::GetFloatValueFromArray(std::string_view key, int index, double fallback) const {
    return toDouble(ValidateArrayItem(key, index), fallback);
}

void CDictionaryDataGather::InsertItem(const std::string& key, const Json::Value& value) {
    // A null root becomes an object with its first member; an existing member is replaced.
    if (acceptsMembers()) value_[key] = value;
}

bool CDictionaryDataGather::DeleteItem(const std::string& key) {
    return value_.isObject() && value_.removeMember(key, nullptr);
}

bool CDictionaryDataGather::InsertItemToArray(const std::string& key, const Json::Value& value) {
    // A null under the key counts as absent, and append then turns it into an array.
    if (!acceptsMembers() || !(member(key).isNull() || member(key).isArray())) return false;
    value_[key].append(value);
    return true;
}

}  // namespace FennickSDK
