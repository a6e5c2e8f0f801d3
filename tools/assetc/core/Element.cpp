/*
 * Reads one-line notation and XML into the same tree of elements, and looks up their options.
 * Values stay text: formulas wait for an expansion with a scope, and numbers are parsed when asked
 * for. Options keep the order in which they were first set, and a name occurs once. Mistakes are
 * reported and reading goes on where it can; only XML that does not parse gives no element.
 */
#include "tools/assetc/core/Element.h"

#include <libxml/parser.h>

#include <algorithm>

#include "tools/assetc/core/Diagnostics.h"
#include "tools/assetc/core/Variant.h"

namespace assetc {
namespace {

/// Cuts at blanks that are outside quotes and formulas, and drops the quotes.
std::vector<std::string> wordsOf(std::string_view line) {
    // Starts with one empty word to append to. Several blanks in a row leave empty words, which
    // are erased at the end. For example, fish tint='a b' x={k + 1} gives three words: fish,
    // tint=a b and x={k + 1}.
    std::vector<std::string> words(1);
    bool quoted = false;
    bool inFormula = false;
    for (const char c : line) {
        if (c == '{' || c == '}') inFormula = c == '{';
        // A quote inside a formula belongs to the formula and is kept.
        if (c == '\'' && !inFormula) {
            quoted = !quoted;
        } else if (c != ' ' || quoted || inFormula) {
            words.back() += c;
        } else {
            words.emplace_back();
        }
    }
    if (quoted) fail("missing ' in " + std::string(line));
    std::erase(words, "");
    return words;
}

std::string textOf(const xmlChar* text) {
    // The library uses null for missing text, from which a std::string must not be built.
    return text ? reinterpret_cast<const char*>(text) : "";
}

Element convert(const xmlNode& node) {
    Element element{.name = textOf(node.name)};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.options.set(textOf(attribute->name), attribute->children ? textOf(attribute->children->content) : "");
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            // Elements and text keep their order among the children. Text becomes a child without
            // a name; blank text, such as indentation, and comments are left out.
            element.children.push_back(convert(*child));
        } else if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
            element.children.push_back({.text = textOf(child->content)});
        }
    }
    return element;
}

}  // namespace

// The pointer leads into the list, so use it before the next call of set.
const std::string* Options::find(std::string_view name) const {
    const auto found = std::ranges::find(items_, name, &Item::first);
    return found == items_.end() ? nullptr : &found->second;
}

void Options::set(const std::string& name, std::string value) {
    const auto found = std::ranges::find(items_, name, &Item::first);
    if (found == items_.end()) {
        items_.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

std::string Options::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

double Options::number(std::string_view name, double fallback) const {
    const std::string* value = find(name);
    // An empty value counts as missing here and in pair, while text returns it as it is.
    return value && !value->empty() ? toNumber(*value) : fallback;
}

Pair Options::pair(std::string_view name, Pair fallback) const {
    const std::string* value = find(name);
    return value && !value->empty() ? toPair(*value) : fallback;
}

Options Options::expanded(const Scope& scope) const {
    Options result;
    for (const auto& [name, value] : items_) {
        const size_t dot = name.find('.');
        if (dot == name.npos) {
            // The current set's value wins in either order: a plain option gives way to one
            // already there, and a prefixed one overwrites below. Without a set in scope, prefixed
            // options are dropped, though their prefix is still checked.
            if (!result.find(name)) result.set(name, scope.expand(value));
            continue;
        }
        const std::string prefix = name.substr(0, dot);
        const std::string* set = scope.find("set");
        if (std::ranges::none_of(kSets, [&](const ResourceSet& known) { return prefix == known.name; })) {
            fail("no resource set is called " + prefix);
        } else if (set && *set == prefix) {
            result.set(name.substr(dot + 1), scope.expand(value));
        }
    }
    return result;
}

void Options::allowOnly(std::string_view names) const {
    for (const auto& [name, value] : items_) {
        if (!listHas(names, name)) fail("unknown option " + name + "; known are: " + std::string(names));
    }
}

bool listHas(std::string_view list, std::string_view word) {
    // Only whole words count. Looking for "at" in "rotate at" first hits the middle of "rotate",
    // fails the test for blanks and goes on to the real one. An empty word is never in the list.
    for (size_t at = list.find(word); at != list.npos && !word.empty(); at = list.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

Element parseLine(std::string_view line) {
    Element element;
    for (std::string& word : wordsOf(line)) {
        const size_t equals = word.find('=');
        // An equals sign makes an option only ahead of any formula, so {a==b} stays a word and
        // x={a==b} is split at the first sign. With neither character both searches give npos, and
        // the word is plain.
        if (equals < word.find('{')) {
            element.options.set(word.substr(0, equals), word.substr(equals + 1));
        } else if (element.name.empty()) {
            // The first plain word is the name, even if options come before it.
            element.name = std::move(word);
        } else {
            element.words.push_back(std::move(word));
        }
    }
    return element;
}

std::optional<Element> parseXml(std::string_view xml) {
    xmlDoc* document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                     XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        fail(error && error->message ? "XML line " + std::to_string(error->line) + ": " + error->message : "not XML");
        return std::nullopt;
    }
    Element root = convert(*xmlDocGetRootElement(document));
    // The tree holds copies of the text, so the document can go.
    xmlFreeDoc(document);
    return root;
}

// For text and for attributes in double quotes; single quotes pass unchanged. Ampersands are
// always escaped, so apply it only once to a text.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace assetc
