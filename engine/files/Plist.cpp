/*
 * Turns an XML property list into a tree of `Value`. libxml2 parses the text into a document,
 * `valueOf` copies that recursively, and the document is freed when the copy is done. Input that
 * cannot be parsed gives a null value, which `readPlist` also logs.
 */
#include "engine/files/Plist.h"

#include <libxml/parser.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

std::string_view nameOf(const xmlNode* element) {
    return reinterpret_cast<const char*>(element->name);
}

// Joins the pieces directly inside the element, since a comment or CDATA section splits its text:
// "a", a comment and "b" give "ab". Text inside nested elements is left out.
std::string textOf(const xmlNode* element) {
    std::string text;
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += reinterpret_cast<const char*>(child->content);
        }
    }
    return text;
}

/// libxml2 limits the depth of a document, and with it this recursion.
Value valueOf(xmlNode* element) {
    const std::string_view kind = nameOf(element);
    if (kind == "true" || kind == "false") return kind == "true";
    // Every other tag is a leaf kept as its text, so numbers are converted only when the value is
    // read.
    if (kind != "dict" && kind != "array") return textOf(element);

    Value value = kind == "dict" ? Value(Value::Dictionary()) : Value(Value::Array());
    std::string key;
    // Walking by elements steps over the blank text between tags.
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        if (value.isArray()) {
            value.editArray().push_back(valueOf(child));
        } else if (nameOf(child) == "key") {
            // The key is held for the value that follows. When a key comes twice, the later value
            // replaces the earlier one but keeps its place in the order.
            key = textOf(child);
        } else {
            value.set(key, valueOf(child));
        }
    }
    return value;
}

}  // namespace

Value parsePlist(std::string_view xml) {
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, kOptions), xmlFreeDoc);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    // Only the first element inside the root is read; an empty `plist` has none and gives null.
    xmlNode* top = root && nameOf(root) == "plist" ? xmlFirstElementChild(root) : nullptr;
    return top ? valueOf(top) : Value();
}

Value readPlist(const std::string& name) {
    const std::optional<std::string> xml = files::read(name);
    // `files::read` has already dealt with reporting the missing file.
    if (!xml) return {};
    Value value = parsePlist(*xml);
    if (value.isNull()) logError("%s is not a property list", name.c_str());
    return value;
}

}  // namespace engine
