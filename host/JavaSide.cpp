/*
 * Answers the calls that the game makes into Java. The constructor registers functions by class,
 * name and signature and loads the library last, so the methods are there when its code first
 * runs. Answers come from the profile's store, the game database, the device description and the
 * fetcher. What cannot be answered on the spot waits for update, which hands over queued replies
 * and fetched texts, moves the dialogs on and saves changed settings after a short delay.
 */
#include "host/JavaSide.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace host {
namespace {

// Seconds of update time after which unsaved changes are committed. The time adds up only while
// there are changes and restarts with each commit, even a failed one; with updates 0.25 s apart,
// the second that finds changes saves them.
constexpr float kCommitDelay = 0.5f;
constexpr char kTakesText[] = "(Ljava/lang/String;)V";
constexpr char kGivesText[] = "()Ljava/lang/String;";

constexpr Phrase kCannotSave{"Your progress cannot be saved", "无法保存游戏进度", "無法儲存遊戲進度"};

/// The Java type of each column that a query answers; SQLite's storage class does not tell.
struct Query {
    // A column that none of the three lists names is answered as an int.
    const char* method;
    std::vector<std::string> longs;
    std::vector<std::string> floats;
    std::vector<std::string> strings;

    Value typed(const std::string& column, const Value& stored) const {
        if (std::ranges::count(strings, column)) return stored.toText();
        if (std::ranges::count(floats, column)) return static_cast<float>(stored.toNumber());
        if (!std::ranges::count(longs, column)) return stored.toInt();
        // A value already held in 64 bits passes unchanged; another one is converted by toInt and
        // then widened, since the column must be a long even when its number is small.
        return stored.as<std::int64_t>() ? stored : Value(std::int64_t{stored.toInt()});
    }
};

std::vector<Query> listQueries() {
    return {
        {.method = "querySQLToGetPlayerEntities",
         .longs = {"ZSIGNNUM"},
         .floats = {"ZTOTALGAMETIME"},
         .strings = {"ZLASTLOGIN", "ZLASTLOGOUT", "ZUSERID", "ZNAME", "ZCATCHINFO", "ZACHIEVEMENTDATA", "ZBOATITEMDATA",
                     "ZSHOPITEMDATA"}},
        {.method = "querySQLToGetDRRecords", .longs = {"ZDATE"}, .strings = {"ZSIGN"}},
        {.method = "querySQLToGetDRRecordDetails"},
        {.method = "querySQLToGetDRFreeWeapons", .strings = {"ZSIGN"}},
    };
}

// Day 3 and type 2 give "host.missionCount.3.2". The dot between the numbers keeps day 1, type 12
// apart from day 11, type 2.
std::string missionKey(const Value& day, const Value& type) {
    return "host.missionCount." + day.toText() + '.' + type.toText();
}

void log(const std::string& line) {
    std::fprintf(stderr, "tidalune: %s\n", line.c_str());
}

}  // namespace

// The definitions keep references to this object and to the profile, so both have to outlive the
// calls of the game.
JavaSide::JavaSide(Profile& profile, const Device& device) : profile_(profile), device_(device) {
    defineStore();
    defineSql();
    defineDevice();
    defineDialogs();
    defineHelp();
    definePurchases();
    defineDownloads();
    defineAbsentServices();
    vm_.loadLibrary();
}

void JavaSide::update(float dt) {
    // The queue is emptied before its replies run, so a reply that queues another one leaves it
    // for the next update.
    for (const auto& deliver : std::exchange(replies_, {})) {
        deliver();
    }
    fetcher_.deliver();
    dialogs_.update(dt);

    // The autosave and purchases never flush.
    if (profile_.getStore().hasChanges() && (uncommittedSeconds_ += dt) >= kCommitDelay) commit();
}

// Declining a dialog can queue a reply, and running a reply can bring up another dialog, so the
// two take turns until no reply is left. No time passes meanwhile.
void JavaSide::settle() {
    for (dialogs_.declineOwed(); !replies_.empty(); dialogs_.declineOwed()) {
        update(0);
    }
}

bool JavaSide::commit() {
    uncommittedSeconds_ = 0;
    KeyValueStore& store = profile_.getStore();
    // Only the first of several failures in a row shows the message: after fail, fail, success,
    // fail it has appeared twice.
    const bool hadFailed = std::exchange(hasCommitFailed_, !store.commit());
    if (hasCommitFailed_ && !hadFailed) {
        log("cannot save: " + store.getError());
        dialogs_.show(makeMessage(kCannotSave, store.getError()));
    }
    return !hasCommitFailed_;
}

void JavaSide::defineAction(const char* name, const char* signature, Action action, const char* owner) {
    vm_.define(owner, name, signature, [action = std::move(action)](const List& arguments) {
        action(arguments);
        return Value();
    });
}

void JavaSide::defineConstant(const char* name, const char* signature, Value value, const char* owner) {
    vm_.define(owner, name, signature, [value = std::move(value)](const List&) { return value; });
}

void JavaSide::defineStore() {
    KeyValueStore& store = profile_.getStore();
    // One getter and one setter serve the typed methods, as a stored value carries its own type.
    // The getter's second argument is the default for a key that has no value.
    const auto get = [&store](const List& arguments) {
        const Value& stored = store.get(arguments[0].toText());
        return stored.isNull() ? arguments[1] : stored;
    };
    const auto set = [&store](const List& arguments) { store.set(arguments[0].toText(), arguments[1]); };

    vm_.define(kBridgeClass, "getBooleanForKey", "(Ljava/lang/String;Z)Z", get);
    vm_.define(kBridgeClass, "getIntegerForKey", "(Ljava/lang/String;I)I", get);
    vm_.define(kBridgeClass, "getFloatForKey", "(Ljava/lang/String;F)F", get);
    vm_.define(kBridgeClass, "getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
               [get](const List& arguments) { return get(arguments).toText(); });
    defineAction("setBooleanForKey", "(Ljava/lang/String;Z)V", set);
    defineAction("setIntegerForKey", "(Ljava/lang/String;I)V", set);
    defineAction("setFloatForKey", "(Ljava/lang/String;F)V", set);
    defineAction("setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", set);
    defineAction("dataFlush", "()V", [this](const List&) { commit(); });

    // The getter takes type and day, the setter value, day and type; both must build the key from
    // the day first.
    vm_.define(kBridgeClass, "getMissionCount", "(II)I",
               [&store](const List& typeDay) { return store.get(missionKey(typeDay[1], typeDay[0])); });
    defineAction("setMissionCount", "(III)V", [&store](const List& valueDayType) {
        store.set(missionKey(valueDayType[1], valueDayType[2]), valueDayType[0]);
    });
}

void JavaSide::defineSql() {
    const auto run = [&database = profile_.getGameDatabase()](const Value& statement,
                                                              const std::function<void(const Table&)>& visit) {
        // A failing statement is logged and otherwise looks like one that ended early: the caller
        // gets the rows visited until then, perhaps none.
        if (!database.run(statement.toText(), {}, visit)) log(database.getError());
    };
    defineAction("execSQL", "(Ljava/lang/String;Z)V", [run](const List& arguments) { run(arguments[0], {}); });
    vm_.define(kBridgeClass, "execSQLToGetCount", "(Ljava/lang/String;)I", [run](const List& arguments) {
        Value count;
        run(arguments[0], [&](const Table& row) {
            // Takes the first column of the first row; later rows cannot replace a count that is
            // set.
            if (count.isNull()) count = row[0].second;
        });
        return count;
    });
    for (const Query& query : listQueries()) {
        // The query is copied into the answer, because the list in this loop is gone once the loop
        // ends.
        const auto answer = [run, query](const List& arguments) {
            List rows;
            // The row is a copy, so its values can be retyped in place and then moved into the
            // result.
            run(arguments[0], [&](Table row) {
                for (auto& [column, value] : row) {
                    value = query.typed(column, value);
                }
                rows.emplace_back(std::move(row));
            });
            return rows;
        };
        vm_.define(kBridgeClass, query.method, "(Ljava/lang/String;)Ljava/util/ArrayList;", answer);
    }
}

void JavaSide::defineDevice() {
    vm_.define(kBridgeClass, "getUID", kGivesText,
               [this](const List&) { return profile_.getStore().get(Profile::kDeviceIdKey).toText(); });
    vm_.define(kBridgeClass, "getWidth", "()I", [this](const List&) { return device_.width; });
    vm_.define(kBridgeClass, "getHeight", "()I", [this](const List&) { return device_.height; });
    vm_.define(kBridgeClass, "getPanelSizeInInch", "()F", [this](const List&) { return device_.panelInches; });
    vm_.define(kBridgeClass, "networkAvailable", "()Z", [this](const List&) { return device_.hasNetwork; });

    defineConstant("getDeviceModel", kGivesText, std::string("Linux desktop"));
    defineConstant("getVersionName", kGivesText, std::string(TIDALUNE_VERSION_NAME));
    defineConstant("getVersionCode", "()I", TIDALUNE_VERSION_CODE);
    for (const char* name : {"getMacAddress", "getIMSI", "getPhoneNum"}) {
        defineConstant(name, kGivesText, std::string());
    }
    defineConstant("isLessThanAndroidSDK233", "()Z", false);
    defineConstant("isSmsMaybeBlocked", "(Ljava/lang/String;)Z", false);
    defineConstant("skJudgeShopBonus", "()Z", false);
    defineConstant("getPointX", "()F", 0.0f);
    defineConstant("getPointY", "()F", 0.0f);

    // Raises a flag and returns, so the native that called can finish first.
    defineAction("killApp", "()V", [this](const List&) { wantsExit_ = true; });
    defineAction("saveToPhoto", kTakesText, [this](const List& arguments) { savePhoto(arguments[0].toText()); });
    // Activity reads this flag to choose between a reload step and an ordinary update.
    defineAction(
        "setIsLoading", "(Z)V", [this](const List& arguments) { isLoading_ = arguments[0].toBool(); }, kRendererClass);
}

// Takes the first free number: with Tidalune-1.png present, another .png becomes Tidalune-2.png,
// while a .jpg can still be number 1. Errors are logged and not reported to the game.
void JavaSide::savePhoto(const std::filesystem::path& picture) {
    std::error_code error;
    std::filesystem::create_directories(profile_.getPhotoFolder(), error);
    std::filesystem::path copy;
    int number = 0;
    do {
        copy = profile_.getPhotoFolder() / ("Tidalune-" + std::to_string(++number) + picture.extension().string());
    } while (std::filesystem::exists(copy, error));
    if (!std::filesystem::copy_file(picture, copy, error)) log("cannot save " + copy.string() + ": " + error.message());
}

void JavaSide::defineDownloads() {
    // Builds the action of a download method: the text goes to the given native during a later
    // update, and a failed fetch passes it the empty text.
    const auto fetchFor = [this](const char* native) {
        return [this, native](const List& arguments) {
            // Without a server address the game hands over a bare path, and there is nobody to ask.
            const std::string url = arguments[0].toText();
            if (url.starts_with('/')) return;
            fetcher_.fetch(url,
                           [this, native](const std::string& text) { vm_.callNative(kBridgeClass, native, text); });
        };
    };
    defineAction("getGameConfig", kTakesText, fetchFor("nativeParseGameConfigPath"));
    defineAction("downloadGameConfig", kTakesText, fetchFor("nativeDecryptGameConfigInfo"));
    defineAction("getMissionConfig", kTakesText, fetchFor("downloadMissionsFile"), kMissionClass);
}

// Registers methods whose services do not exist on this host, so that the game's calls find
// something to run. The logged ones do nothing but write, when logging is on, their name and first
// argument: logEvent with "start" and a table writes "logEvent(start)".
void JavaSide::defineAbsentServices() {
    const auto defineLogged = [this](const char* owner, const char* signature,
                                     std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const auto write = [this, name](const List& arguments) {
                if (isLogging_) log(std::string(name) + '(' + (arguments.empty() ? "" : arguments[0].toText()) + ')');
            };
            defineAction(name, signature, write, owner);
        }
    };
    defineLogged(kBridgeClass, "()V",
                 {"notifyTryUpdate", "cancelNotification", "openCustomerService", "dialCustomerService", "afterLogin",
                  "actionEnd", "removeBannerAd", "showFullScreenAd", "showInnerAd", "removeInnerAd", "MoreGame_show",
                  "MoreGame_checkReward", "showOffers", "getTapPoints", "showAchievements"});
    defineLogged(kBridgeClass, "(I)V", {"showBannerAd", "hideBannerAd", "forceHideBannerAd", "spendTapPoints"});
    defineLogged(kBridgeClass, kTakesText, {"openWeb", "logEvent", "showLeaderboard"});
    defineLogged(kBridgeClass, "(Ljava/util/Hashtable;)V", {"shareItem", "shareItemToFacebook", "shareItemToTwitter"});
    defineLogged(kBridgeClass, "(Ljava/lang/String;Ljava/util/Hashtable;)V", {"logEvent"});
    defineLogged(kBridgeClass, "(Ljava/lang/String;Ljava/lang/String;)V", {"openThirdApp"});
    defineLogged(kBridgeClass, "(ZI)V", {"pushNotification"});
    defineLogged(kBridgeClass, "(Ljava/lang/String;D)V", {"submitAchievement"});
    defineLogged(kBridgeClass, "(ILjava/lang/String;)V", {"reportScore"});
    defineLogged(kBridgeClass, "(Z)V", {"showGameCenterEntrance"});
    defineLogged(kMusicClass, "()V",
                 {"showChinaMobileMusic", "showMusicPlayer", "reStartMusic", "gameBeResumed", "pauseChinaMobileMusic",
                  "resetReward"});
    defineConstant("mediaIsNotNull", "()Z", false, kMusicClass);
}

}  // namespace host
