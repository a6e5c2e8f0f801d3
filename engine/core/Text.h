#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

/// `printf` into a string, with "." as the decimal point in every locale.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string formatList(const char* pattern, va_list arguments) __attribute__((format(printf, 1, 0)));

/// The number that `text` starts with, after any blanks; 0 when there is none. Whole numbers saturate.
int toInt(std::string_view text);
double toDouble(std::string_view text);
float toFloat(std::string_view text);

/// The characters of UTF-8 text; a broken sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
