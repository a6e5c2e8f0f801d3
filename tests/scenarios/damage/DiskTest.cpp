/*
 * Takes away the game's means of writing to disk, or cuts a launch short, and checks what is left
 * to load. The first two tests drive the fixture's own game, while the read-only one gives a
 * folder to separate driver runs and to a Profile opened here. Verdicts come from the stored files
 * or a later launch as well as from the live game.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "tests/support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

/// While it lives, this process cannot write a byte to any file.
class FullDisk {
public:
    FullDisk() {
        // A write past the limit raises this signal, which by default ends the process; ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. An unprivileged process could not raise a lowered hard
        // limit again, so the destructor would fail to restore it.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class Disk : public GameFixture {
protected:
    int coinsOnDisk() {
        host::KeyValueStore saved;
        EXPECT_TRUE(saved.open(filesFolder().replace_filename("store.db")));
        return PlayerEntity_Wrapper::loadFromString(saved.get("PlayerEntity").toText()).value().playerMoney;
    }
};

TEST_F(Disk, WhenItIsFullThePlayerIsToldOnceAndTheLastSaveStays) {
    // A new player has 200 coins, so the save holds 1200. The 500 earned on the full disk stay in
    // memory until the dialog is answered, which makes 1700.
    run("menu; coins 1000; stage 1; wait 7");
    ASSERT_EQ(state("dialogs"), 0);
    {
        const FullDisk full;
        run("coins 500; wait 12");
    }
    EXPECT_EQ(state("dialogs"), 1);
    EXPECT_EQ(coinsOnDisk(), 1200);

    run("answer 0; wait 2");
    EXPECT_EQ(coinsOnDisk(), 1700);
}

TEST_F(Disk, TablesThatWereLeftHalfMadeAreMadeAtTheNextLaunch) {
    const drive::TempFolder copy;
    int statements = 0;
    // A copy of the profile is what a kill at that moment would leave behind.
    vm().observe([&](const std::string& name, const host::List&) {
        // The count rises only on execSQL, so the copy is taken once, at the fourth statement.
        if (name == "execSQL" && ++statements == 4) fs::copy(filesFolder().parent_path(), copy.getPath());
    });
    run("menu");
    EXPECT_EQ(DriverRun(copy.getPath(), "menu").exitStatus, 0);

    host::Database database;
    ASSERT_TRUE(database.open(copy.getPath() / "game.db"));
    int cannons = 0;
    database.run("select * from ZDRFREEWEAPON", {}, [&](const host::Table&) { ++cannons; });
    EXPECT_EQ(cannons, 8);
}

TEST(ReadOnlyFolder, IsRefusedByNameAndKeepsItsSave) {
    const drive::TempFolder folder;
    ASSERT_EQ(DriverRun(folder.getPath(), "menu; coins 1000").exitStatus, 0);
    const auto permit = [&](fs::perms permissions) {
        fs::permissions(folder.getPath(), permissions);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.getPath())) {
            fs::permissions(entry, permissions);
        }
    };

    permit(fs::perms{0555});
    // Permissions do not bind the superuser.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    if (user == 0) {
        ASSERT_EQ(seteuid(kNobody), 0) << "the superuser cannot become the unprivileged user";
    }
    {
        host::Profile profile;
        EXPECT_FALSE(profile.open(folder.getPath()));
        EXPECT_THAT(profile.getError(), testing::HasSubstr(folder.getPath().string()));
    }
    // The identity must come back first, because only the owner or the superuser may change the
    // modes.
    ASSERT_EQ(seteuid(user), 0);
    permit(fs::perms{0755});

    EXPECT_EQ(DriverRun(folder.getPath(), "state").prints.at(0)["coins"], 1200);
}

}  // namespace
