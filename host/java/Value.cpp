#include "host/java/Value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace host {

double Value::toNumber() const {
    return std::visit(
        []<class T>(const T& value) {
            double number = 0;
            if constexpr (std::is_arithmetic_v<T>) {
                number = static_cast<double>(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (value == "true") return 1.0;
                std::from_chars(value.data(), value.data() + value.size(), number);
            }
            return number;
        },
        static_cast<const variant&>(*this));
}

int Value::toInt() const {
    const double number = toNumber();
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

std::string Value::toText() const {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<T>) {
                char digits[32];
                return {digits, std::to_chars(digits, std::end(digits), value).ptr};
            } else {
                return {};
            }
        },
        static_cast<const variant&>(*this));
}

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    if (const Table* table = as<Table>()) {
        for (const auto& [name, value] : *table) {
            if (name == key) return value;
        }
    }
    return null;
}

}  // namespace host
