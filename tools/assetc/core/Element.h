#pragma once

#include <optional>

#include "tools/assetc/core/Expression.h"

namespace assetc {

/// Named texts in the order written.
class Options {
public:
    using Item = std::pair<std::string, std::string>;

    const std::string* find(std::string_view name) const;
    void set(const std::string& name, std::string value);
    std::string text(std::string_view name, std::string_view fallback = "") const;
    double number(std::string_view name, double fallback) const;
    Pair pair(std::string_view name, Pair fallback) const;

    /// With formulas evaluated, and with `tv.name=` and the like put in the place of `name=` for the scope's set.
    Options expanded(const Scope& scope) const;

    /// Reports every option whose name is not in the blank-separated list.
    void allowOnly(std::string_view names) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
};

/// Whether the blank-separated list has the word.
bool listHas(std::string_view list, std::string_view word);

/// A node of a source tree: an XML element, or a line such as "button color=green key='Try again'".
struct Element {
    /// The tag, or the line's first word; empty for a line of options alone and for text.
    std::string name;
    /// A line's further words that have no "=".
    std::vector<std::string> words;
    Options options;
    std::vector<Element> children;
    /// Character data of an XML document.
    std::string text;
};

Element parseLine(std::string_view line);
std::optional<Element> parseXml(std::string_view xml);
std::string escapeXml(std::string_view text);

}  // namespace assetc
