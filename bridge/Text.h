#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace java {

/// A text argument on its way to Java. Like a Java string it may be null, and it owns nothing.
class Text {
public:
    Text(std::nullptr_t = nullptr) {}
    Text(const char* text) : view_(text ? text : ""), isNull_(text == nullptr) {}
    Text(std::string_view text) : view_(text), isNull_(false) {}
    Text(const std::string& text) : view_(text), isNull_(false) {}

    bool isNull() const { return isNull_; }
    /// Empty for a null text.
    std::string_view view() const { return view_; }
    std::string str() const { return std::string(view_); }

private:
    std::string_view view_;
    bool isNull_ = true;
};

}  // namespace java

namespace wrapper {
using java::Text;
}
