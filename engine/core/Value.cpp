/*
 * Holds a node in separate stores for text, array and dictionary, with `kind_` telling which one
 * counts while the others stay empty. Readers therefore need no check of the kind: the wrong store
 * simply reads as empty. Moving and assigning both go through `swap`, which must exchange every
 * field to keep kind and content together.
 */
#include "engine/core/Value.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

// One shared null node gives failed look-ups something to refer to, so chains such as
// `value["a"]["b"]` work even when "a" is missing.
const Value& nothing() {
    static const Value value;
    return value;
}

}  // namespace

Value::Value() = default;
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(int number) : Value(std::to_string(number)) {}
// Six digits follow the point: 0.5 is kept as "0.500000".
Value::Value(float number) : Value(format("%f", number)) {}
Value::Value(bool flag) : Value(flag ? "1" : "0") {}
Value::Value(Array array) : kind_(Kind::Array), array_(std::move(array)) {}
Value::Value(Dictionary dictionary)
    : kind_(Kind::Dictionary), dictionary_(std::make_unique<Dictionary>(std::move(dictionary))) {}

Value::Value(const Value& other)
    : kind_(other.kind_),
      text_(other.text_),
      array_(other.array_),
      dictionary_(other.dictionary_ ? std::make_unique<Dictionary>(*other.dictionary_) : nullptr) {}

// The new node starts as null through the field defaults, so the swap leaves `other` null.
Value::Value(Value&& other) noexcept {
    swap(other);
}

// `other` is already a separate node when the swap happens, so a node may be assigned a copy of
// its own child.
Value& Value::operator=(Value other) noexcept {
    swap(other);
    return *this;
}

Value::~Value() = default;

void Value::swap(Value& other) noexcept {
    std::swap(kind_, other.kind_);
    text_.swap(other.text_);
    array_.swap(other.array_);
    dictionary_.swap(other.dictionary_);
}

int Value::asInt() const {
    return toInt(text_);
}
float Value::asFloat() const {
    return toFloat(text_);
}
bool Value::asBool() const {
    // The text is compared, not its number: "0.0" and "no" are true, while arrays and dictionaries
    // are false because their text is empty.
    return !text_.empty() && text_ != "0" && text_ != "false";
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary empty;
    return dictionary_ ? *dictionary_ : empty;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* value = asDictionary().find(key);
    return value ? *value : nothing();
}

const Value& Value::operator[](std::size_t index) const {
    return index < array_.size() ? array_[index] : nothing();
}

bool Value::contains(std::string_view key) const {
    return asDictionary().contains(key);
}

std::size_t Value::size() const {
    return dictionary_ ? dictionary_->size() : array_.size();
}

Value::Array& Value::editArray() {
    // A node of another kind loses its content here; an array keeps its elements.
    if (!isArray()) *this = Array();
    return array_;
}

Value::Dictionary& Value::editDictionary() {
    if (!isDictionary()) *this = Dictionary();
    return *dictionary_;
}

void Value::set(std::string_view key, Value value) {
    editDictionary()[key] = std::move(value);
}

}  // namespace engine
