#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// In the engine's numbering.
enum class Language { English, SimplifiedChinese, TraditionalChinese };

/// From "en", "zh-Hans" or "zh-Hant".
std::optional<Language> parseLanguage(std::string_view code);
/// From a locale name such as "zh_TW.UTF-8"; English for a language that the game lacks.
Language languageOfLocale(std::string_view locale);
/// The language that the environment asks messages to be in.
Language getUserLanguage();

/// One of the host's own texts.
struct Phrase {
    const char* english;
    const char* simplified;
    const char* traditional;

    std::string in(Language language) const {
        return language == Language::English             ? english
               : language == Language::SimplifiedChinese ? simplified
                                                         : traditional;
    }
};

}  // namespace host
