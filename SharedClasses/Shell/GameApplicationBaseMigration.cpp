// Older versions kept the settings and the player record in XML files. They move into the store once.

#include <libxml/parser.h>

#include <algorithm>
#include <cstdio>

#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "sdk/Xml.h"

using namespace engine;

namespace {

// These names are compared with the element names of the old file and are also the keys in the
// store, so the spelling must stay exactly as it is. An element found in neither list is dropped,
// apart from firstOpenTime.
constexpr std::string_view kBooleanKeys[] = {
    "useAcceler",     "playMusic",      "playEffect", "rate",        "colseLocalPush",
    "NewFishPrompt1", "TutorialPlayed", "isPaying",   "addStarfish", "TutorialAwardReceived"};
constexpr std::string_view kIntegerKeys[] = {"startupCount",
                                             "kUserDefaultKeyAdsPlateform",
                                             "CurrentSpecialWeaponSelected",
                                             "WeiBoAdd",
                                             "UseLaser",
                                             "UserPreviousPlayedStage",
                                             "LaserNum"};

/// Null unless the text is well-formed. A lenient parse would take half a record for a whole one.
xml::Document parseStrictly(const std::string& text, const std::string& path) {
    // Forbids network access and silences the parser's own messages. The recovery option is left
    // out on purpose of strictness: without it a malformed text yields null.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // The document owns the tree and frees it with xmlFreeDoc, so nodes must not be used after it
    // goes out of scope.
    xml::Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "utf-8", kOptions),
                           xmlFreeDoc);
    if (!document) logError("%s is damaged and is not taken over", path.c_str());
    return document;
}

void storeSetting(const std::string& key, const std::string& text) {
    if (std::ranges::count(kBooleanKeys, key)) {
        // Only the exact text "true" counts as true; "1" or "True" would be stored as false.
        wrapper::setBooleanForKey(key, text == "true");
    } else if (std::ranges::count(kIntegerKeys, key)) {
        wrapper::setIntegerForKey(key, toInt(text));
    } else if (key == "firstOpenTime") {
        wrapper::setFloatForKey(key, toFloat(text));
    }
}

std::optional<std::string> readWellFormed(const std::string& path) {
    // A missing file is a normal case and passes without a log entry, unlike a damaged one.
    if (!files::exists(path)) return std::nullopt;
    std::optional<std::string> text = files::read(path);
    // Parsing serves only as a test here. The caller gets the original text, not a rewritten one.
    return text && parseStrictly(*text, path) ? text : std::nullopt;
}

}  // namespace

void GameApplicationBase::checkUserData() {
    // A missing flag reads as true, so the move runs when nothing has been stored yet.
    if (!wrapper::getBooleanForKey("IsFirst", true)) return;
    transformUserDefault();
    transformPlayerEntity();
    // Cleared after both moves. If the process ends before this line, the next launch tries again,
    // and files already gone are skipped.
    wrapper::setBooleanForKey("IsFirst", false);
}

void GameApplicationBase::transformUserDefault() {
    const std::string path = files::writablePath() + "UserDefault.xml";
    if (!files::exists(path)) return;

    // A file that cannot be read becomes an empty text, which does not parse, so no setting is
    // stored from it.
    if (const xml::Document document = parseStrictly(files::read(path).value_or(""), path)) {
        for (const xmlNode* node = xmlDocGetRootElement(document.get())->children; node; node = node->next) {
            // Line breaks and indentation between the elements are text nodes of their own and
            // carry no setting.
            if (node->type != XML_ELEMENT_NODE) continue;
            storeSetting(reinterpret_cast<const char*>(node->name), xml::textOf(node));
        }
        // Flushed before the file is removed below, so the values are handed on while their source
        // still exists.
        wrapper::dataFlush();
    }
    std::remove(path.c_str());
}

void GameApplicationBase::transformPlayerEntity() {
    const std::string path = PlayerEntity_Wrapper::initXMLFilePath();
    const std::string backup = path + ".bak";

    std::optional<std::string> record = readWellFormed(path);
    // The backup is consulted only when the main file is missing or damaged.
    if (!record) record = readWellFormed(backup);
    if (record) {
        // The record goes into the store as one string, the whole XML text, and is not split into
        // keys.
        wrapper::setStringForKey("PlayerEntity", *record);
        wrapper::dataFlush();
        // The files are the only copy until the store really has the record.
        if (wrapper::getStringForKey("PlayerEntity") != *record) return;
    }
    std::remove(path.c_str());
    std::remove(backup.c_str());
}
