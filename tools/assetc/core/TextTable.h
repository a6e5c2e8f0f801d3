#pragma once

#include "tools/assetc/core/Sources.h"
#include "tools/assetc/core/Variant.h"

namespace assetc {

/// Every text of the game in every language. It feeds both the localised text files and the lettering in pictures.
class TextTable {
public:
    /// Reports missing translations, translations whose format conversions differ, and keys given two meanings.
    explicit TextTable(const Entries& entries);

    /// Reports a key that the table lacks.
    std::string text(const std::string& key, int language) const;
    Json::Value dictionary(int language) const;

private:
    struct Row {
        std::array<std::string, kLanguages.size()> texts;
        fs::path file;
    };

    std::map<std::string, Row> rows_;
};

/// The text with its printf conversions replaced by the arguments, in order.
std::string fillConversions(std::string text, const std::vector<std::string>& arguments);

}  // namespace assetc
