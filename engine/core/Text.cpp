/*
 * Converts between text and numbers and decodes UTF-8, independently of the locale that the
 * process has set. The number readers share `numberStart`, then read as far as the text is a
 * number; instead of reporting failure they give 0 or a limit. `format` only wraps `formatList`,
 * which does the printing.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

/// `text` from where `from_chars` can read it, which takes neither blanks nor a plus sign.
std::string_view numberStart(std::string_view text) {
    // Text of blanks alone makes the search return `npos`; the minimum turns that into the full
    // length, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

}  // namespace

std::string formatList(const char* pattern, va_list arguments) {
    // The locale is made once and kept. `uselocale` changes the calling thread only, and the
    // previous one must be put back before returning.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(plain);

    // The first print uses up `arguments`, so a second one needs its own copy.
    va_list again;
    va_copy(again, arguments);
    char buffer[128];
    // The result is the length that the whole text needs, or negative on an error, which becomes
    // an empty text. For 200 characters the buffer holds 127, so the text grows to 200 and is
    // printed again.
    const auto length =
        static_cast<std::size_t>(std::max(std::vsnprintf(buffer, sizeof buffer, pattern, arguments), 0));
    std::string text(buffer, std::min(length, sizeof buffer - 1));
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, pattern, again);
    }
    va_end(again);

    uselocale(previous);
    return text;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

int toInt(std::string_view text) {
    text = numberStart(text);
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return number;
}

double toDouble(std::string_view text) {
    text = numberStart(text);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also reads "inf" and "nan"; both end as 0.
    return std::isfinite(number) ? number : 0;
}

float toFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(toDouble(text), -kLargest, kLargest));
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The lead byte gives the top bits and each following byte adds six. C3 A9 has one
        // following byte: C3 & 1F is 3, and 3 << 6 | 29 is E9, "é".
        char32_t character = following > 0 ? lead & (0x3F >> following) : lead < 0x80 ? lead : kReplacement;
        // A byte that does not continue the sequence is left unread, so it starts the next
        // character.
        for (; following > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --following) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        characters += following == 0 ? character : kReplacement;
    }
    return characters;
}

}  // namespace engine
