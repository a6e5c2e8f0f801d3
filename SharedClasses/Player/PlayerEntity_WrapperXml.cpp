// The player record as an XML document, and the file that older versions kept it in.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>

#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "sdk/Xml.h"

namespace {

/// Names every element of the document, in its order, together with the field that it holds.
template <typename Record, typename Visit>
void forEachField(Record& record, Visit visit) {
    // Saving and loading both go through this list, so a field added here works in both directions
    // once its type has a saveField and a loadField. The names are the stored format: after a
    // renaming, old documents leave that field at its default. A std::int64_t is always treated as
    // a date.
    visit("GameCount", record.gameCount);
    visit("LastLogin", record.lastLogin);
    visit("TotalConsume", record.totalConsume);
    visit("CachInfo", *record.catchInfo);
    visit("TotalGain", record.totalGain);
    visit("GainMoneyEx", record.gainMoneyEx);
    visit("LastLogout", record.lastLogout);
    visit("TotalGameTime", record.totalGameTime);
    visit("AchievementData", record.achievementData);
    visit("localAchievementData", record.localAchievementData);
    visit("StageArray", record.stageArray);
    visit("NormalGain", record.normalGain);
    visit("Signnum", record.signnum);
    visit("PlayerMoney", record.playerMoney);
    visit("UserID", record.userID);
    visit("Name", record.name);
    visit("JackPotExperienceCount", record.jackPotExperienceCount);
}

// xmlNewTextChild escapes characters such as "&" in the text, which xmlNewChild does not. Without
// a text the element is empty and serves as the parent of a list.
xmlNode* newNode(xmlNode* parent, const std::string& name, const char* text = nullptr) {
    return xmlNewTextChild(parent, nullptr, xml::chars(name.c_str()), xml::chars(text));
}

bool saveField(xmlNode* parent, const std::string& name, const std::string& text) {
    return newNode(parent, name, text.c_str()) != nullptr;
}

bool saveField(xmlNode* parent, const std::string& name, int number) {
    return saveField(parent, name, std::to_string(number));
}

bool saveField(xmlNode* parent, const std::string& name, float seconds) {
    return saveField(parent, name, engine::format("%f", seconds));
}

bool saveField(xmlNode* parent, const std::string& name, std::int64_t time) {
    return saveField(parent, name, PlayerEntity_Wrapper::convertTimeToString(time));
}

// Each kind becomes an element name, so an empty one is left out and the others must be valid XML
// names. The first failure ends the list and is passed up.
bool saveField(xmlNode* parent, const std::string& name, const CountTable& counts) {
    xmlNode* list = newNode(parent, name);
    return list && std::ranges::all_of(counts, [&](const auto& entry) {
               return entry.first.empty() || saveField(list, entry.first, entry.second);
           });
}

// The flags are named element0, element1 and so on, but loading goes by their order and ignores
// the names.
bool saveField(xmlNode* parent, const std::string& name, const FlagList& flags) {
    xmlNode* list = newNode(parent, name);
    int index = 0;
    return list && std::ranges::all_of(flags, [&](const std::string& flag) {
               return saveField(list, engine::format("element%d", index++), flag);
           });
}

// After the first failure the remaining fields are skipped, and writeDocument then returns nothing
// rather than a partial record.
bool doSave(const PlayerEntity_Wrapper& record, xmlNode* root) {
    bool saved = true;
    forEachField(record, [&](const char* name, const auto& field) { saved = saved && saveField(root, name, field); });
    return saved;
}

void loadField(xmlNode* element, std::string& text) {
    text = xml::textOf(element);
}

void loadField(xmlNode* element, int& number) {
    number = engine::toInt(xml::textOf(element));
}

void loadField(xmlNode* element, float& seconds) {
    seconds = static_cast<float>(engine::toInt(xml::textOf(element)));
}

void loadField(xmlNode* element, std::int64_t& time) {
    time = PlayerEntity_Wrapper::convertStringToTime(xml::textOf(element));
}

// Clearing removes the "Shark" entry that the constructor made; a document without this list keeps
// it. If a kind occurs twice, the last count wins.
void loadField(xmlNode* element, CountTable& counts) {
    counts.clear();
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        counts[reinterpret_cast<const char*>(child->name)] = boundedTotal(engine::toInt(xml::textOf(child)));
    }
}

void loadField(xmlNode* element, FlagList& flags) {
    flags.clear();
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        flags.push_back(xml::textOf(child));
    }
}

// XML_PARSE_RECOVER returns what could be read of a damaged text instead of failing, so the tree
// may lack elements. The last two options keep libxml2 from printing messages.
xml::Document parse(const std::string& text) {
    constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    return {xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "utf-8", kOptions), xmlFreeDoc};
}

/// The text of a document whose root holds the record, or nothing at all when there is none.
std::optional<std::string> writeDocument(const PlayerEntity_Wrapper* record) {
    const xml::Document document(xmlNewDoc(xml::chars("1.0")), xmlFreeDoc);
    xmlNode* root = document ? xmlNewDocNode(document.get(), nullptr, xml::chars("PlayerEntity"), nullptr) : nullptr;
    if (!root) return std::nullopt;
    // From here on the document owns the root and frees it along with itself, so the early returns
    // below need no cleanup.
    xmlDocSetRootElement(document.get(), root);
    if (record && !doSave(*record, root)) return std::nullopt;

    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(document.get(), &text, &length);
    if (!text) return std::nullopt;
    return xml::take(text);
}

std::string backupPath() {
    return PlayerEntity_Wrapper::initXMLFilePath() + ".bak";
}

// An empty content stands for a missing or unreadable source as well as an empty one. None of them
// overwrites the target, so a lost main file cannot wipe the backup.
bool copyUnlessEmpty(const std::string& from, const std::string& to) {
    const std::string content = PlayerEntity_Wrapper::_stringFromFile(from);
    return !content.empty() && engine::files::write(to, content);
}

}  // namespace

std::optional<std::string> PlayerEntity_Wrapper::toDocument() const {
    return writeDocument(this);
}

std::optional<PlayerEntity_Wrapper> PlayerEntity_Wrapper::loadFromString(const std::string& text) {
    const xml::Document document = parse(text);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root) return std::nullopt;

    PlayerEntity_Wrapper record;
    // Elements may come in any order, and unknown ones match no name and are skipped. Missing
    // fields keep the constructor's values: the dates are now, and the name is empty, which makes
    // loadFromFile reject the record.
    for (xmlNode* element = xmlFirstElementChild(root); element; element = xmlNextElementSibling(element)) {
        forEachField(record, [element](const char* name, auto& field) {
            if (xmlStrEqual(element->name, xml::chars(name))) loadField(element, field);
        });
    }
    return record;
}

std::string PlayerEntity_Wrapper::initXMLFilePath() {
    return engine::files::writablePath() + "PlayerEntity.xml";
}

bool PlayerEntity_Wrapper::isFileExisted(const std::string& path) {
    return engine::files::exists(path);
}

std::string PlayerEntity_Wrapper::_stringFromFile(const std::string& path) {
    return isFileExisted(path) ? engine::files::read(path).value_or("") : "";
}

// A root without content does not count, so a file fresh from createXMLFile is not useable.
bool PlayerEntity_Wrapper::isXMLFileUseable(const std::string& path) {
    const xml::Document document = parse(_stringFromFile(path));
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    return root && root->children;
}

bool PlayerEntity_Wrapper::createXMLFile() {
    const auto text = writeDocument(nullptr);
    return text && engine::files::write(initXMLFilePath(), *text);
}

bool PlayerEntity_Wrapper::backupFile() {
    return copyUnlessEmpty(initXMLFilePath(), backupPath());
}

bool PlayerEntity_Wrapper::restoreBackupFile() {
    return copyUnlessEmpty(backupPath(), initXMLFilePath());
}

// Moves the file to the backup name, which frees the main path while restoreBackupFile can still
// copy the content back.
void PlayerEntity_Wrapper::checkXMLFileAndRename() {
    if (isFileExisted(initXMLFilePath())) std::rename(initXMLFilePath().c_str(), backupPath().c_str());
}
