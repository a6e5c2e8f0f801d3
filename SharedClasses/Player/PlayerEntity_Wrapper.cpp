/*
 * Keeps the player's record in the key-value store and turns its dates, counts and flags into text
 * and back. The shared record is loaded on first use and stays the same object until it is purged.
 * Loading takes the stored text through the signature check, the parser and a test for a name; a
 * failure at any step leads to a new record, which is stored at once. Saving writes the text and
 * its signature as a pair. The coins carry a further signature of their own inside the record.
 */
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"

#include <algorithm>
#include <ctime>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"

namespace {

constexpr char kRecordKey[] = "PlayerEntity";
constexpr char kSignatureKey[] = "signedB";

std::unique_ptr<PlayerEntity_Wrapper> sharedRecord;

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

/// The parts of a text that each end with ";".
std::vector<std::string> segments(std::string_view text) {
    // The last part is what follows the final ";": empty in a complete text, a cut-off piece
    // otherwise. Either way it is dropped, so "1;0;" gives two parts.
    auto parts = split(text, ';');
    parts.pop_back();
    return parts;
}

std::string toSegments(const ItemTable& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        text += engine::format("%s=%s;", key.c_str(), value.c_str());
    }
    return text;
}

// Splits at the first "=", so a value may contain another one but a key may not. A key already in
// the table gets the new value, and a segment without "=" is skipped.
void addSegments(std::string_view text, ItemTable& pairs) {
    for (const std::string& segment : segments(text)) {
        const std::size_t equals = segment.find('=');
        if (equals != segment.npos) pairs[segment.substr(0, equals)] = segment.substr(equals + 1);
    }
}

}  // namespace

PlayerEntity_Wrapper* PlayerEntity_Wrapper::sharedEntity() {
    if (!sharedRecord) sharedRecord = std::make_unique<PlayerEntity_Wrapper>(loadFromFile());
    return sharedRecord.get();
}

// Pointers from sharedEntity are invalid after this, and changes that were not saved are lost. The
// next call of sharedEntity loads the record again.
void PlayerEntity_Wrapper::purgeEntity() {
    sharedRecord.reset();
}

PlayerEntity_Wrapper::PlayerEntity_Wrapper() : lastLogin(engine::wallTime()), lastLogout(lastLogin) {
    initCatchInfo();
}

// Gives the record a new table, so a holder of the old one no longer shares its counts. Copying a
// record copies just the pointer, and both copies then share one table.
bool PlayerEntity_Wrapper::initCatchInfo() {
    catchInfo = std::make_shared<CountTable>(CountTable{{"Shark", 0}});
    return true;
}

PlayerEntity_Wrapper PlayerEntity_Wrapper::loadFromFile() {
    if (const std::string document = getPlayerInfoStr(); !document.empty() && checkSignOfInfo(document)) {
        if (const auto record = loadFromString(document); record && record->isUseable()) return *record;
    }
    return initData();
}

PlayerEntity_Wrapper PlayerEntity_Wrapper::initData() {
    PlayerEntity_Wrapper record;
    record.name = kDefaultName;
    record.setSignedMoney(GameSetting::sharedGameSetting()->getPlayerMoney());
    if (PlayerActorBase* player = PlayerActorBase::sharedActor()) {
        player->setPlayerAsia(record.name);
        record.achievementData = player->getAchievementArray();
        record.localAchievementData = player->getLocalAchievementArray();
        record.stageArray = player->getStageArray();
    }
    // The save comes last so that the stored text includes the player's flags. It also replaces
    // the signature, without which a rejected record would be rejected again at the next load.
    record.saveToFile();
    return record;
}

std::string PlayerEntity_Wrapper::getPlayerInfoStr() {
    const std::string document = wrapper::getStringForKey(kRecordKey);
    return document.empty() ? wrapper::getStringForKey("NewPlayerInfo") : document;
}

bool PlayerEntity_Wrapper::checkSignOfInfo(const std::string& document) {
    // A record that was taken over from the old file has no signature until its first save.
    const std::string stored = wrapper::getStringForKey(kSignatureKey);
    if (stored.empty()) return true;
    const std::string computed = wrapper::signUserData(document);
    if (computed == stored) return true;

    wrapper::FlurryAPI::logEvent("PlayerEntityInfo be Modified", {{"UID", wrapper::getUID()},
                                                                  {"Changed Info", document},
                                                                  {"Calc signed str", computed},
                                                                  {"Signed str in data", stored}});
    return false;
}

// Both keys must come from the same text, since the check signs the stored text again. If no
// document can be made, neither key is touched and the previous record stays.
bool PlayerEntity_Wrapper::saveToFile() const {
    const auto document = toDocument();
    if (!document) return false;
    wrapper::setStringForKey(kRecordKey, *document);
    wrapper::setStringForKey(kSignatureKey, wrapper::signUserData(*document));
    return true;
}

// Coins must be changed through here: setting playerMoney alone leaves the old signnum, which
// isMoneyGenuine then compares with the signature of the new amount.
void PlayerEntity_Wrapper::setSignedMoney(int coins) {
    playerMoney = coins;
    signnum = PlayerActorBase::sign(std::to_string(coins));
}

bool PlayerEntity_Wrapper::isMoneyGenuine() const {
    return signnum == PlayerActorBase::sign(std::to_string(playerMoney));
}

std::string PlayerEntity_Wrapper::convertTimeToString(std::int64_t time) {
    const std::tm local = engine::localTime(time);
    return engine::format("%d_%d_%d_%d_%d_%d_%d_%d_%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour, local.tm_min, local.tm_sec, local.tm_wday, local.tm_yday, local.tm_isdst);
}

// Uses the last nine parts, so extra ones in front are ignored: with ten parts, the year is the
// second.
std::int64_t PlayerEntity_Wrapper::convertStringToTime(std::string_view text) {
    constexpr std::size_t kParts = 9;
    constexpr int kLargestPart = 9999;
    const auto parts = devideStringWith_(text);
    if (parts.size() < kParts) return engine::wallTime();

    const auto part = [&](std::size_t index) {
        // The lower limit of -1 lets a tm_isdst of "unknown" through, and the upper one keeps the
        // arithmetic on year and month from overflowing. mktime ignores the weekday and the day of
        // the year, and carries excess over, such as month 13 into the next January.
        return std::clamp(engine::toInt(parts[parts.size() - kParts + index]), -1, kLargestPart);
    };
    std::tm local{.tm_sec = part(5),
                  .tm_min = part(4),
                  .tm_hour = part(3),
                  .tm_mday = part(2),
                  .tm_mon = part(1) - 1,
                  .tm_year = part(0) - 1900,
                  .tm_wday = part(6),
                  .tm_yday = part(7),
                  .tm_isdst = part(8)};
    return std::mktime(&local);
}

std::vector<std::string> PlayerEntity_Wrapper::devideStringWith_(std::string_view text) {
    return split(text, '_');
}

std::string PlayerEntity_Wrapper::getCatchInfoToString() const {
    ItemTable pairs;
    for (const auto& [kind, count] : *catchInfo) {
        pairs[kind] = std::to_string(count);
    }
    return toSegments(pairs);
}

std::string PlayerEntity_Wrapper::getShopItemDataToString() const {
    return toSegments(shopItems);
}

std::string PlayerEntity_Wrapper::getAchievementToString() const {
    std::string text;
    for (const std::string& flag : achievementData) {
        text += flag + ';';
    }
    return text;
}

void PlayerEntity_Wrapper::parseTpCathInfoFromString(std::string_view text) {
    ItemTable pairs;
    addSegments(text, pairs);
    for (const auto& [kind, count] : pairs) {
        (*catchInfo)[kind] = engine::toInt(count);
    }
}

void PlayerEntity_Wrapper::parseToShopItemDataFromString(std::string_view text) {
    addSegments(text, shopItems);
}

// Appends to the flags already held, so reading the same text twice doubles the list.
void PlayerEntity_Wrapper::parseToAchievementDataFromString(std::string_view text) {
    std::ranges::move(segments(text), std::back_inserter(achievementData));
}
