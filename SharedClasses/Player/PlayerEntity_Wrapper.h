#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SharedClasses/Player/PlayerTypes.h"

/// The part of the player that survives a restart. It is kept in the key-value store as a small XML document with a
/// signature beside it. The shared record lasts from its first use to the shutdown; the player model reads it when a
/// game starts and writes it every few seconds.
class PlayerEntity_Wrapper {
public:
    static constexpr char kDefaultName[] = "vffiuvv";

    static PlayerEntity_Wrapper* sharedEntity();
    static void purgeEntity();

    /// A blank record whose dates are now.
    PlayerEntity_Wrapper();

    /// The stored record, or a new one when there is none or it is damaged or forged.
    static PlayerEntity_Wrapper loadFromFile();
    /// Makes and stores a new player's record.
    static PlayerEntity_Wrapper initData();
    static std::optional<PlayerEntity_Wrapper> loadFromString(const std::string& document);
    static std::string getPlayerInfoStr();
    /// Whether the text matches the stored signature. Without a stored signature anything does.
    static bool checkSignOfInfo(const std::string& document);
    /// Nothing when memory runs out.
    std::optional<std::string> toDocument() const;
    bool saveToFile() const;

    bool isUseable() const { return !name.empty(); }
    /// Sets the coins together with their signature.
    void setSignedMoney(int coins);
    bool isMoneyGenuine() const;
    bool initCatchInfo();

    /// The document's form of a local time, such as "2013_7_4_18_30_5_4_184_0". A text that is too short reads as now.
    static std::string convertTimeToString(std::int64_t time);
    static std::int64_t convertStringToTime(std::string_view text);
    static std::vector<std::string> devideStringWith_(std::string_view text);

    // The text forms of the database's player row. The parsers add to what the record holds.
    std::string getCatchInfoToString() const;
    std::string getShopItemDataToString() const;
    std::string getAchievementToString() const;
    std::string getBoatItemDataToString() const { return " "; }
    void parseTpCathInfoFromString(std::string_view text);
    void parseToShopItemDataFromString(std::string_view text);
    void parseToAchievementDataFromString(std::string_view text);
    void parseToBoatItemDataFromString(std::string_view text) {}

    // The file in which older versions kept the document.
    static std::string initXMLFilePath();
    static bool isFileExisted(const std::string& path);
    static bool isXMLFileUseable(const std::string& path);
    static std::string _stringFromFile(const std::string& path);
    static bool createXMLFile();
    static bool backupFile();
    static bool restoreBackupFile();
    static void checkXMLFileAndRename();

    int gameCount = 0;
    std::int64_t lastLogin = 0;
    std::int64_t lastLogout = 0;
    int totalConsume = 0;
    int totalGain = 0;
    int gainMoneyEx = 0;
    int normalGain = 0;
    float totalGameTime = 0;
    int playerMoney = 0;
    int signnum = 0;
    int jackPotExperienceCount = 0;
    std::string userID;
    std::string name;
    /// Shared with the player model, and never null.
    std::shared_ptr<CountTable> catchInfo;
    ItemTable shopItems;
    FlagList achievementData;
    FlagList localAchievementData;
    FlagList stageArray;
};
