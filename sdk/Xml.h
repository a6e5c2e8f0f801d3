#pragma once

#include <libxml/parser.h>

#include <memory>
#include <string>

/// Ownership and text conversions for libxml2.
namespace xml {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

inline const xmlChar* chars(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// Copies a text that libxml2 has allocated, and frees it.
inline std::string take(xmlChar* text) {
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

inline std::string textOf(const xmlNode* element) {
    return take(xmlNodeGetContent(element));
}

}  // namespace xml
