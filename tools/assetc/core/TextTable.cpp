/*
 * Checks translated texts as they are loaded, then hands them out one at a time by key or as a
 * whole dictionary for one language. Both the checks and the filling in of arguments rest on one
 * scanner that finds the printf conversions in a text. Languages are indexes into kLanguages, and
 * index 0 is the one that the others are compared with.
 */
#include "tools/assetc/core/TextTable.h"

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

struct Conversion {
    size_t start;
    size_t length;
};

// Skips digits, dots, signs and 'l' after a '%' and takes the next character as the letter, so
// "%.2f" gives start 0 and length 4. A sign followed by another character, as in "5% off", is left
// out.
std::vector<Conversion> conversionsIn(const std::string& text) {
    std::vector<Conversion> conversions;
    for (size_t start = text.find('%'); start != text.npos;) {
        const size_t last = text.find_first_not_of("0123456789.-+l", start + 1);
        if (last == text.npos) break;
        if (std::string_view("diusfgxc").find(text[last]) != text.npos)
            conversions.push_back({start, last - start + 1});
        // Going on behind the examined character keeps the second sign of "%%" from starting a
        // conversion: "%%d" yields none.
        start = text.find('%', last + 1);
    }
    return conversions;
}

// Only letters and their order count, so "%5.1f" matches "%f", but "%d %s" does not match "%s %d".
std::string conversionLetters(const std::string& text) {
    std::string letters;
    for (const Conversion& conversion : conversionsIn(text)) {
        letters += text[conversion.start + conversion.length - 1];
    }
    return letters;
}

}  // namespace

TextTable::TextTable(const Entries& entries) {
    for (const Entry& entry : entries) {
        const Where where(entry.place());
        Row row{.file = entry.file};
        for (Json::ArrayIndex language = 0; language < row.texts.size(); ++language) {
            // A value that is not an array serves for every language. An array that is too short
            // yields null here, which leaves the text empty and is reported as missing.
            const Json::Value& text = entry.value.isArray() ? entry.value[language] : entry.value;
            if (text.isString()) row.texts[language] = text.asString();
            if (row.texts[language].empty()) {
                fail(std::string("the translation for ") + kLanguages[language].name + " is missing");
            } else if (conversionLetters(row.texts[language]) != conversionLetters(row.texts[0])) {
                fail(std::string("the % conversions for ") + kLanguages[language].name + " differ from the English");
            }
        }
        // The first row for a key stays. A repeated key passes if all its texts are equal, and a
        // new key is compared with its own copy.
        const Row& first = rows_.try_emplace(entry.name, row).first->second;
        if (first.texts != row.texts) fail("this key has another text in " + first.file.string());
    }
}

std::string TextTable::text(const std::string& key, int language) const {
    const auto found = rows_.find(key);
    if (found != rows_.end()) return found->second.texts[language];
    fail("no text has the key '" + key + "'");
    return key;
}

Json::Value TextTable::dictionary(int language) const {
    Json::Value dictionary(Json::objectValue);
    for (const auto& [key, row] : rows_) {
        dictionary[key] = row.texts[language];
    }
    return dictionary;
}

std::string fillConversions(std::string text, const std::vector<std::string>& arguments) {
    const std::vector<Conversion> conversions = conversionsIn(text);
    // Works from the last conversion to the first, because a replacement of another length would
    // shift the offsets behind it. "%d of %d" with 3 and 10 becomes "%d of 10", then "3 of 10".
    // Surplus conversions stay as they are, and surplus arguments are ignored.
    for (size_t i = std::min(conversions.size(), arguments.size()); i-- > 0;) {
        text.replace(conversions[i].start, conversions[i].length, arguments[i]);
    }
    return text;
}

}  // namespace assetc
