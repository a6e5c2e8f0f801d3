#include "host/Language.h"

#include <cstdlib>

namespace host {

std::optional<Language> parseLanguage(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "zh-Hans") return Language::SimplifiedChinese;
    if (code == "zh-Hant") return Language::TraditionalChinese;
    return std::nullopt;
}

Language languageOfLocale(std::string_view locale) {
    if (!locale.starts_with("zh")) return Language::English;
    for (const char* mark : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(mark) != std::string_view::npos) return Language::TraditionalChinese;
    }
    return Language::SimplifiedChinese;
}

Language getUserLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && locale[0]) return languageOfLocale(locale);
    }
    return Language::English;
}

}  // namespace host
