#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

struct Value;
/// An ArrayList, an array, or the arguments of a call.
using List = std::vector<Value>;
/// A Hashtable with string keys, in the order of insertion.
using Table = std::vector<std::pair<std::string, Value>>;

/// Anything that crosses between the library and the host. A number stands for the primitive and for its box alike;
/// the empty value is null.
struct Value : std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, List, Table> {
    using variant::variant;

    template <class T>
    const T* as() const {
        return std::get_if<T>(this);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(this);
    }

    bool isNull() const { return index() == 0; }
    /// Any number, a boolean, or a text that spells one of these; otherwise 0.
    double toNumber() const;
    int toInt() const;
    bool toBool() const { return toNumber() != 0; }
    /// A text as it is, a number or boolean spelled out; otherwise empty.
    std::string toText() const;
    /// A table's entry, or null.
    const Value& operator[](std::string_view key) const;
};

}  // namespace host
