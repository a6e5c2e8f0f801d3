/*
 * Reads and writes settings and progress by forwarding each call to the Java side, with nothing
 * cached here. Getters turn a missing answer into the caller's fallback. String lists are packed
 * into a small XML document and travel through the plain string getter and setter. User data is
 * signed with a hash that includes the device id, and checked by computing that hash again.
 */
#include "bridge/Store.h"

#include <libxml/parser.h>

#include "bridge/Device.h"
#include "bridge/Java.h"
#include "sdk/Md5.h"
#include "sdk/Xml.h"

namespace wrapper {

bool getBooleanForKey(Text key, bool fallback) {
    // The fallback is used twice: Java receives it along with the key, and `value_or` applies it
    // when the call itself brings no answer.
    return java::ask<bool>("getBooleanForKey", key, fallback).value_or(fallback);
}

int getIntegerForKey(Text key, int fallback) {
    return java::ask<int>("getIntegerForKey", key, fallback).value_or(fallback);
}

float getFloatForKey(Text key, float fallback) {
    return java::ask<float>("getFloatForKey", key, fallback).value_or(fallback);
}

std::string getStringForKey(Text key, Text fallback) {
    return java::ask<std::string>("getStringForKey", key, fallback.view()).value_or(fallback.str());
}

void setBooleanForKey(Text key, bool value) {
    if (!key.isNull()) java::call("setBooleanForKey", key, value);
}

void setIntegerForKey(Text key, int value, bool) {
    if (!key.isNull()) java::call("setIntegerForKey", key, value);
}

void setFloatForKey(Text key, float value) {
    if (!key.isNull()) java::call("setFloatForKey", key, value);
}

void setStringForKey(Text key, Text value) {
    if (!key.isNull()) java::call("setStringForKey", key, value);
}

void dataFlush() {
    java::call("dataFlush");
}

void setCCArrayForKey(Text key, const std::vector<std::string>& items) {
    const xml::Document document(xmlNewDoc(xml::chars("1.0")), xmlFreeDoc);
    xmlNode* root = xmlNewNode(nullptr, xml::chars(key.str().c_str()));
    // From here the document owns the root and its children, so freeing the document frees the
    // whole tree.
    xmlDocSetRootElement(document.get(), root);
    for (const std::string& item : items) {
        // `xmlNewTextChild` escapes characters such as & and <, which `xmlNewChild` would take as
        // markup, so items may hold any of them.
        xmlNewTextChild(root, nullptr, xml::chars("item"), xml::chars(item.c_str()));
    }
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemoryEnc(document.get(), &text, &length, "UTF-8");
    setStringForKey(key, xml::take(text));
}

std::optional<std::vector<std::string>> getCCArrayForKey(Text key) {
    const std::string text = getStringForKey(key);
    const xml::Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                               XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET),
                                 xmlFreeDoc);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    // A list stored empty has a root without children, so it reads back as nothing and not as an
    // empty vector.
    if (!root || !root->children) return std::nullopt;

    std::vector<std::string> items;
    // Every child counts as an item, whatever its name. The setter's dump is not indented, so no
    // whitespace nodes come between them.
    for (const xmlNode* child = root->children; child; child = child->next) {
        items.push_back(xml::textOf(child));
    }
    return items;
}

std::string signUserData(Text text) {
    return lutil_md5_data(text.str() + getUID());
}

bool checkUserData(Text text, Text signature) {
    // The comparison is exact, so a signature in uppercase hexadecimal does not match.
    return signUserData(text) == signature.view();
}

int getMissionCount(int type, int day) {
    return java::ask<int>("getMissionCount", type, day).value_or(0);
}

// The order of day and type is the reverse of the getter's. All are ints, so the compiler does not
// notice a swap.
void setMissionCount(int value, int day, int type) {
    java::call("setMissionCount", value, day, type);
}

}  // namespace wrapper
