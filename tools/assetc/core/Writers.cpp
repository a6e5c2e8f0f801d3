/*
 * Walks a JSON value recursively and appends it as property list XML to a single string, which
 * toPlist frames with the header and the root element. Each level of nesting adds one tab.
 */
#include "tools/assetc/core/Writers.h"

#include "tools/assetc/core/Diagnostics.h"
#include "tools/assetc/core/Element.h"
#include "tools/assetc/core/Sources.h"

namespace assetc {
namespace {

void appendValue(const Json::Value& value, size_t depth, std::string& out) {
    const std::string indent(depth, '\t');
    out += indent;
    switch (value.type()) {
        case Json::objectValue:
            out += "<dict>\n";
            // Iterating the JSON object itself would give the keys sorted by name, so the source
            // order is asked for separately.
            for (const std::string& key : keysInOrder(value)) {
                out += indent + "\t<key>" + escapeXml(key) + "</key>\n";
                // Key and value are siblings in a property list, so the value gets the same indent
                // as its key, one tab deeper than the dict.
                appendValue(value[key], depth + 1, out);
            }
            out += indent + "</dict>\n";
            break;
        case Json::arrayValue:
            out += "<array>\n";
            for (const Json::Value& item : value) {
                appendValue(item, depth + 1, out);
            }
            out += indent + "</array>\n";
            break;
        case Json::stringValue: out += "<string>" + escapeXml(value.asString()) + "</string>\n"; break;
        case Json::booleanValue: out += value.asBool() ? "<true/>\n" : "<false/>\n"; break;
        case Json::realValue: out += "<real>" + toJsonText(value) + "</real>\n"; break;
        case Json::intValue:
        case Json::uintValue: out += "<integer>" + value.asString() + "</integer>\n"; break;
        // The format has no null element, and leaving the value out would put a key without a
        // value into a dict.
        case Json::nullValue: fail("a property list cannot hold null"); break;
    }
}

}  // namespace

std::string toPlist(const Json::Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    appendValue(root, 0, out);
    return out + "</plist>\n";
}

}  // namespace assetc
