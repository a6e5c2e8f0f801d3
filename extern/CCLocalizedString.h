#pragma once

#include <string>

/// The texts of the current language, loaded from "LocalizedString.plist" on first use.
class CCLocalizedString {
public:
    /// The text of a key, or the key itself when the table has no entry.
    static std::string localizedString(const std::string& key);
    static void purgeLocalizedString();
};
