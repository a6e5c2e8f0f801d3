/*
 * Feeds arbitrary text or bytes to the game's parsers of saved data, caches, data files, server
 * replies and packaged assets. A reader plants its input where the game looks for it, or hands it
 * over directly, then calls the game's own loading code and often goes on to use what was loaded,
 * since bad values may do harm only later. Its result tells whether the input was taken. readers()
 * lists the functions, loadSeed fetches a starting text, withNumbers varies one, and feed runs a
 * reader and tidies up. Much of the game's state is shared between inputs, so several readers
 * reset or restore it.
 */
#include "tests/fuzz/Readers.h"

#include <algorithm>
#include <sstream>

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "SharedClasses/DailyReward/DRDBManager.h"
#include "SharedClasses/DailyReward/DRDataRequest.h"
#include "SharedClasses/DailyReward/DRFreeWeaponDBManager.h"
#include "SharedClasses/DailyReward/DRRewardModel.h"
#include "SharedClasses/DailyReward/DailyRewardController.h"
#include "SharedClasses/Data/ADController.h"
#include "SharedClasses/Data/CSVFile.h"
#include "SharedClasses/Data/GameConfigRequest.h"
#include "SharedClasses/Data/GameNoticeRequest.h"
#include "SharedClasses/Data/PlayerEntityManager.h"
#include "SharedClasses/Data/TLDropDataManager.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/MisssionSystem/CCNetTime.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/TLMissionDataManager.h"
#include "SharedClasses/MisssionSystem/TLMissionDataRequest.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shop/PublicizePanelModel.h"
#include "SharedClasses/Weapons/TLCaptureDataManager.h"
#include "bridge/CCBlackList.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "libs/Orchelle/NSDataStream.h"
#include "libs/Orchelle/SpriteData.h"
#include "sdk/CEncryptionManager.h"

using namespace engine;
using drive::Sandbox;
using FennickSDK::CEncryptionManager;

namespace fuzz {
namespace {

using Input = const std::string&;

GameSetting& tuning() {
    return *GameSetting::sharedGameSetting();
}

void plant(const std::string& name, std::string_view bytes) {
    files::write(files::writablePath() + name, bytes);
}

/// The input is the plain text: no mutation of an enciphered file would get past the cipher.
void plantEnciphered(const std::string& name, Input text) {
    plant(name, CEncryptionManager::encipherText(text).value_or(""));
}

/// Calls `visit` with the first word and the rest of each line.
void forEachPair(Input text, const std::function<void(const std::string&, const std::string&)>& visit) {
    std::istringstream lines(text);
    // std::ws also skips line ends, so a word alone on its line takes the whole next line as its
    // value: "A" above "B 2" gives A with "B 2".
    for (std::string key, value; lines >> key && std::getline(lines >> std::ws, value);) {
        visit(key, value);
    }
}

// The profile

bool loadPlayer() {
    wrapper::setStringForKey("signedB", "");
    // Drops the entity held in memory, so that loading starts from the record just planted. The
    // moves that follow use the loaded numbers, and saving writes them back.
    PlayerEntity_Wrapper::purgeEntity();
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    player.loadStates();
    player.title();
    player.shootFinished(1);
    player.updateCatchMoney(100, false, true, false);
    player.catchFish("Shark");
    player.savePlayerEntiy();
    // A fish has just been caught above, so the bar is 1, not 0: the rest must come from the
    // record.
    return player.getCatchCount() > 1;
}

bool readRecord(Sandbox&, Input text) {
    wrapper::setStringForKey("PlayerEntity", text);
    return loadPlayer();
}

bool readOldRecord(Sandbox&, Input text) {
    // With the current record emptied, what loadPlayer finds has to come by way of the old file.
    wrapper::setStringForKey("PlayerEntity", "");
    plant("PlayerEntity.xml", text);
    GameApplicationBase::transformPlayerEntity();
    return loadPlayer();
}

bool readOldSettings(Sandbox&, Input text) {
    // Zeroed first, so that an earlier input cannot pass for this one's result.
    wrapper::setIntegerForKey("LaserNum", 0);
    plant("UserDefault.xml", text);
    GameApplicationBase::transformUserDefault();
    return wrapper::getIntegerForKey("LaserNum") != 0;
}

bool readSettings(Sandbox& sandbox, Input text) {
    std::map<std::string, host::Value> before;
    forEachPair(text, [&](const std::string& key, const std::string& value) {
        // emplace ignores a key that is already there, so if the input names a key twice, the
        // value from before the first change is the one kept for the restoring loop.
        before.emplace(key, sandbox.getStore().get(key));
        sandbox.getStore().set(key, value);
    });
    GamePreference::sharedPreference()->loadSoftPref();
    PlayerActorBase::sharedActor()->loadPlayerData();
    PlayerActorBase::sharedActor()->addGemNumber(1);
    PlayerActorBase::sharedActor()->addLaserNum(1);
    make<PublicizePanelModel>()->nextItemAtShop();
    const bool isTaken = wrapper::getCCArrayForKey("list").has_value();
    for (const auto& [key, value] : before) {
        sandbox.getStore().set(key, value);
    }
    return isTaken;
}

/// Each line names a column, which gets the line's value in every table that has it.
bool readRows(Sandbox& sandbox, Input text) {
    host::Database& database = sandbox.getJava().getProfile().getGameDatabase();
    database.run("BEGIN");
    // The UPDATE below can change only rows that exist, so both record tables get one first.
    database.run("INSERT INTO ZDRRECORD DEFAULT VALUES");
    database.run("INSERT INTO ZDRRECORDDETAIL DEFAULT VALUES");
    forEachPair(text, [&](const std::string& column, const std::string& value) {
        // The column name is pasted into the SQL, since a placeholder can stand only for a value.
        // Capital letters alone are let through, so the name cannot change the shape of the
        // statement; the value is bound to the placeholder.
        if (!std::ranges::all_of(column, [](char letter) { return letter >= 'A' && letter <= 'Z'; })) return;
        for (const char* table : {"ZPLAYERENTITY", "ZDRRECORD", "ZDRRECORDDETAIL", "ZDRFREEWEAPON"}) {
            database.run(format("UPDATE %s SET %s = ?", table, column.c_str()), {value});
        }
    });
    const bool isTaken = PlayerEntityManager::getPlayerId() == "seed";
    DRFreeWeaponDBManager::shareDRFreeWeaponDBManager()->loadDRFreeWeaponData(1);
    const DRRewardController& rewards = *DRRewardController::sharedController();
    if (const auto day = rewards.getDRRewardModel()) {
        rewards.saveDRRecord(*day);
        rewards.saveDRRecordDetail(kRewardCoins, 10, day->getloginDate());
    }
    // Undoes the inserts and updates made since BEGIN, so the next input meets the same tables.
    database.run("ROLLBACK");
    return isTaken;
}

// The caches and the data files of the documents folder

bool readConfigCache(Sandbox&, Input text) {
    plantEnciphered("cache/gameconfig.num", text);
    ADController::sharedADController()->updateGameConfig();
    return tuning().getFreeCoinsAdType() != 0;
}

bool readChestCache(Sandbox&, Input text) {
    plantEnciphered("cache/chestLocal_1_8_0.num", text);
    DRDataRequest::shareDRDataRequestHandler()->checkLocallyData();
    for (const int day : {1, 3, 6}) {
        DRRewardModel model;
        model.generateRewardModel(day, 0, 0, DRRewardDay::kNotStarted);
        for (const int list : {1, 2, 3}) {
            model.generateReward(list);
        }
    }
    return !DRDataRequest::shareDRDataRequestHandler()->getLocalData().empty();
}

bool readMissions(Sandbox&, Input text) {
    plantEnciphered("Mission.num", text);
    TLMissionDataManager::getMissionData();
    MSMissionExtractingManager& missions = *MSMissionExtractingManager::getInstance();
    bool isDrawn = false;
    for (const MISSION_TYPE type : {MISSION_TYPE::Normal, MISSION_TYPE::Special}) {
        missions.updateUserLevel(5);
        // There may be no mission to draw, hence the null check; one that is drawn is also
        // completed, to run that step on the input's numbers.
        if (MissionModel* mission = missions.getExtractedMission(20, type)) {
            missions.completMission(mission);
            isDrawn = true;
        }
    }
    return isDrawn;
}

bool readProducts(Sandbox&, Input text) {
    plantEnciphered("products_android.num", text);
    tuning().readProductsData();
    return tuning().goodIdArray && !tuning().goodIdArray->empty();
}

bool readCaptureTable(Sandbox&, Input text) {
    plantEnciphered("Collide.num", text);
    TLCaptureDataManager table;
    table.readData();
    for (int fish = 0; fish < CaptureParameters::kFishLevels; ++fish) {
        // The chance itself is ignored: the loop is there to look up each fish level in the loaded
        // table. The verdict comes from checkData on the plain text.
        table.chanceOf({.fishLevel = fish, .netLevel = 7, .odds = 3, .totalConsume = 900, .totalGain = 700});
    }
    return TLCaptureDataManager::checkData(text);
}

bool readChestFish(Sandbox&, Input text) {
    plantEnciphered("ChestFish.num", text);
    return TLChestDataManager::getChestData().size() == 1;
}

bool readDrops(Sandbox&, Input text) {
    plantEnciphered("Firecracker.num", text);
    TLDropDataManager::sharedManager()->readData();
    return TLDropDataManager::sharedManager()->dropForDraw(0, 0) != 0;
}

bool readTable(Sandbox&, Input text) {
    plant("table.csv", text);
    CSVFile file;
    std::string cell;
    for (file.Open(files::writablePath() + "table.csv"); file.CSVReadNextRow();) {
        file.CSVRead(1, cell);
    }
    // The verdict rests on what the reading left in cell, so a file without rows counts as not
    // taken.
    return !cell.empty();
}

// The servers

/// Every receiver gets every reply, as behind a proxy that mixes them up.
bool readReply(Sandbox& sandbox, Input text) {
    // A well-formed reply makes the game download the address in it.
    if (text.find('\\') == text.npos && text.find("\"url\"") == text.npos) {
        TLMissionDataRequest::shareTLMissionDataRequest()->JSONLoaderDidLoad(text);
        DRDataRequest::shareDRDataRequestHandler()->JSONLoaderDidLoad(text);
    }
    // Takes away the Java method first, so the natives below cannot start a download through it.
    sandbox.getJava().getVm().undefine("downloadGameConfig");
    for (const char* native : {"nativeParseGameConfigPath", "nativeDecryptGameConfigInfo"}) {
        sandbox.getJava().getVm().callNative(host::kBridgeClass, native, text);
    }
    GameNoticeRequest::shareGameNoticeRequest()->JSONLoaderDidLoad(text);
    CCBlackList::sharedBlackList()->httpSuccessCallback("", "", text, false);
    CCBlackList::sharedBlackList()->isSmsMaybeBlocked();

    // Forgets the time from earlier inputs, so a time found at the end was set by this reply.
    MSDataManager::setCurrentTime(std::nullopt);
    CCNetTime::sharedNetTime()->httpSuccessCallback("", "", text, false);
    MSDataManager::getMissionDate();
    return MSDataManager::getCurrentTime().has_value();
}

// The package

bool readAnimation(Sandbox&, Input bytes) {
    return makeRef<SpriteData>()->initWithStream(*makeRef<NSDataStream>(bytes), {});
}

bool readTrack(Sandbox&, Input bytes) {
    TrackCursor cursor({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    TrackData track;
    return FishFactoryManager::deSerialize(cursor, track);
}

/// Without the screens' own classes, which may count on the members that their shipped layouts give them.
bool readLayout(Sandbox&, Input text) {
    Value extraProperties;
    return CCBReader::nodeGraphForEditing(parsePlist(text), extraProperties) != nullptr;
}

}  // namespace

std::span<const Reader> readers() {
    static const Reader all[] = {
        {"Record", "PlayerEntity.xml", readRecord},
        {"OldRecord", "PlayerEntity.xml", readOldRecord},
        {"OldSettings", "UserDefault.xml", readOldSettings},
        {"Settings", "settings.txt", readSettings},
        {"Rows", "rows.txt", readRows},
        {"ConfigCache", "gameconfig.json", readConfigCache},
        {"ChestCache", "1.8.0chestRandData.json", readChestCache},
        {"Missions", "Mission.num", readMissions},
        {"Products", "products_android.num", readProducts},
        {"CaptureTable", "Collide.num", readCaptureTable},
        {"ChestFish", "ChestFish.json", readChestFish},
        {"Drops", "Firecracker.json", readDrops},
        {"Table", "table.csv", readTable},
        {"Reply", "reply.json", readReply},
        {"Animation", "bullet.sprite", readAnimation},
        {"Track", "track104.track", readTrack},
        {"Layout", "GUI_GameOver.ccb", readLayout},
    };
    return all;
}

std::string loadSeed(const std::string& name) {
    const std::string own = SEED_FOLDER "/" + name;
    const std::string bytes = files::read(files::exists(own) ? own : name).value_or("");
    // Seeds named .num are stored enciphered and are handed out as plain text, because their
    // readers encipher the input themselves. A seed that cannot be read or deciphered becomes an
    // empty string.
    return name.ends_with(".num") ? CEncryptionManager::decipherText(bytes).value_or("") : bytes;
}

std::string withNumbers(const std::string& text, const std::string& number) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // A run of minus signs, dots and digits is one piece, and other characters are taken one
        // at a time. The min turns npos into the end of the text, and at + 1 keeps the loop
        // moving.
        const std::size_t end = std::max(std::min(text.find_first_not_of("-.0123456789", at), text.size()), at + 1);
        const std::string piece = text.substr(at, end - at);
        // Only a number right after one of the listed characters may be replaced: in "a1":25 the
        // 25 qualifies, while the 1 stays because a letter precedes it.
        const bool isNumber = piece.find_first_of("0123456789") != piece.npos && at > 0 &&
                              std::string_view(" \":,[>").find(text[at - 1]) != piece.npos;
        // A number that isValidID accepts stays as it is, and so does the one in version="1.0".
        const bool isKept = MissionModel::isValidID(toInt(piece)) || result.ends_with("version=\"");
        result += isNumber && !isKept ? number : piece;
        at = end;
    }
    return result;
}

bool feed(const Reader& reader, Sandbox& sandbox, const std::string& input) {
    // A damaged input names pictures that do not exist.
    files::setReportsMissing(false);
    const bool isTaken = reader.read(sandbox, input);
    files::setReportsMissing(true);
    // Releases what the reader left in the autorelease pool, then takes the sandbox's calls and
    // drops them, so that neither adds up from one input to the next.
    drainAutoreleasePool();
    sandbox.takeCalls();
    return isTaken;
}

}  // namespace fuzz
