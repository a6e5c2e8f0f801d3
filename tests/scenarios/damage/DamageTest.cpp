// The game is launched and played on a profile that has been damaged in one way after another.

#include <gmock/gmock.h>

#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "sdk/CEncryptionManager.h"
#include "tests/fuzz/Readers.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using FennickSDK::CEncryptionManager;

namespace {

// Differs from what a new player or a damaged number would give, so play() can tell that the saved
// record was really loaded.
constexpr int kSavedCoins = 4321;

class Damage : public GameFixture {
protected:
    void SetUp() override {
        PlayerEntity_Wrapper record;
        record.name = "saved";
        record.setSignedMoney(kSavedCoins);
        // Called for its effect alone: the sandbox has to exist before the record is saved into
        // it.
        sandbox();
        record.saveToFile();
    }

    /// The saved coins are there, the start button leads into a game that shoots, and nothing breaks later on.
    void play() {
        run("menu; wait 1");
        EXPECT_EQ(state("coins"), kSavedCoins);
        run(format("press %d", kStartButton));
        // A failed ASSERT leaves only play(), so checks that follow it in a test still run.
        ASSERT_TRUE(waitUntil([this] { return state("fish") > 0; }, 30));
        run("bot 10; monkey 40");
    }

private:
    static constexpr int kStartButton = 1;
};

/// Takes each of the awkward numbers in turn.
class Numbers : public Damage, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Damage, Numbers, testing::ValuesIn(fuzz::kAwkwardNumbers));

TEST_P(Numbers, InEverySetting) {
    // Answers with the awkward number for any setting that has no stored value, ignoring the
    // default that the game passed. Stored settings keep their value, so the saved coins survive.
    const auto get = [this](const host::List& arguments) {
        const host::Value& stored = store().get(arguments[0].toText());
        return stored.isNull() ? host::Value(std::string(GetParam())) : stored;
    };
    // The host's own getters have to go before the replacements with the same names and signatures
    // are defined.
    vm().undefine("getIntegerForKey");
    vm().undefine("getFloatForKey");
    vm().define(host::kBridgeClass, "getIntegerForKey", "(Ljava/lang/String;I)I", get);
    vm().define(host::kBridgeClass, "getFloatForKey", "(Ljava/lang/String;F)F", get);
    run("set TutorialPlayed true; set k_isBuyedSupperWeaponSave true");
    play();
}

TEST_P(Numbers, InEveryDataFileAndCache) {
    const std::pair<const char*, const char*> seeds[] = {
        {"Mission.num", "Mission.num"},
        {"Collide.num", "Collide.num"},
        {"products_android.num", "products_android.num"},
        {"ChestFish.num", "ChestFish.json"},
        {"Firecracker.num", "Firecracker.json"},
        {"cache/gameconfig.num", "gameconfig.json"},
        {"cache/chestLocal_1_8_0.num", "1.8.0chestRandData.json"},
    };
    // A seed comes deciphered, so its numbers can be replaced as text. The result must be
    // enciphered again, or the game would refuse the file before it reached a single number.
    for (const auto& [file, seed] : seeds) {
        const std::string text = fuzz::withNumbers(fuzz::loadSeed(seed), GetParam());
        files::write(filesFolder() / file, *CEncryptionManager::encipherText(text));
    }
    run("set TutorialPlayed true; set UserPreviousPlayedStage 4");
    play();
}

TEST_P(Numbers, InTheOldFiles) {
    for (const char* file : {"PlayerEntity.xml", "UserDefault.xml"}) {
        files::write(filesFolder() / file, fuzz::withNumbers(fuzz::loadSeed(file), GetParam()));
    }
    // Clearing the stored record makes the game fall back to the old files. The name then comes
    // from there and is no longer "saved". Its ampersand has to be escaped in XML, so it also
    // shows that escapes are decoded.
    run("set PlayerEntity null; set signedB null; stage 1; bot 20; monkey 30");
    EXPECT_EQ(PlayerEntity_Wrapper::loadFromFile().name, "a&b");
}

TEST_F(Damage, GarbageInEveryFileAndRow) {
    for (const char* file : {"Mission.num", "Collide.num", "products_android.num", "ChestFish.num", "Firecracker.num",
                             "cache/gameconfig.num", "cache/chestLocal_1_8_0.num", "UserDefault.xml",
                             "PlayerEntity.xml", "PlayerEntity.xml.bak", "ResourceUsage.txt"}) {
        // The bytes of a sprite file stand for garbage: neither enciphered text nor XML.
        files::write(filesFolder() / file, fuzz::loadSeed("bullet.sprite"));
    }
    MarevoDBManager& database = *MarevoDBManager::sharedManager();
    // The tables have to exist before the statements below can spoil their rows.
    database.generateDefaultTables();
    // SQLite accepts text, huge numbers and blobs in columns declared otherwise, so such rows can
    // really turn up. The 9e99 further down does not fit into 64 bits.
    database.execSQL("update ZDRFREEWEAPON set ZCANNONNUM = 'many', ZGAINDATE = 1e300, ZSIGN = x'ff00'");
    database.execSQL("insert into ZDRRECORD (ZID, ZDATE, ZCONTINUES) values (9e99, -9e99, x'ff')");
    database.execSQL("insert into ZPLAYERENTITY (ZUSERID, ZLASTLOGIN, ZCATCHINFO) values (x'ff', '-:- :-', '=;=')");
    // Queries on this table now fail outright instead of finding no rows.
    database.execSQL("drop table ZDRRECORDDETAIL");
    run("set TutorialPlayed true");
    play();
}

TEST_F(Damage, GarbageFromEveryServer) {
    LoopbackServer server;
    server.serve("", {fuzz::loadSeed("bullet.sprite")});
    server.serve("/cut", {.body = *CEncryptionManager::encipherText(fuzz::loadSeed("gameconfig.json")), .isCut = true});
    // The offer itself is sound JSON, so the game goes on to download from the address inside it,
    // and the damage waits there.
    const auto offer = [&](const char* path) {
        return R"({"status": "ok", "info": {"version": 3, "url": ")" + server.getAddress() + path + "\"}}";
    };
    server.serve("getConfig", {offer("/cut")});
    server.serve("gettask", {offer("/noise")});
    // The addresses must point to the local server before the network is switched on.
    settings::gameServerAddress = settings::timeServiceAddress = server.getAddress();

    run("network on; sync; sync");
    play();
    // Without this check the next one would also pass if the game had never followed the offer.
    EXPECT_THAT(server.getRequests(), testing::Contains(testing::Field(&LoopbackServer::Request::target, "/cut")));
    // The version must not be stored after a download that was cut, or the game would take itself
    // to have version 3 already.
    EXPECT_TRUE(run("get gameconfig_version").isNull());
}

}  // namespace
