/*
 * Checks that each way from one scene to another ends in a scene that is alive and draws its
 * actors. Some tests first swap the assets for a private package, which has to happen before the
 * first script command, since the logos are loaded at launch. The others move between menu, stage
 * list, pause menu and stages, then ask the game controller which scene is current.
 */
#include "Classes/Play/GameScene.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "bridge/RemoteCodes.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"
#include "tests/support/GameFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SceneChanges : public GameFixture {
protected:
    static GameCtrlBase& game() { return *GameCtrlBase::sharedGame(); }

    /// Gives the game a package of links to the assets, which the test may change before the launch.
    fs::path usePrivatePackage() {
        driver();
        const fs::path package = filesFolder() / "package";
        for (const fs::path& asset : fs::recursive_directory_iterator(files::fullPath(""))) {
            if (fs::is_directory(asset)) continue;
            const fs::path link = package / asset.lexically_relative(files::fullPath(""));
            fs::create_directories(link.parent_path());
            // Links cost no copying, and removing one leaves the real asset alone.
            fs::create_symlink(asset, link);
        }
        // Switched last, because fullPath("") has to name the real assets while the links are
        // being made.
        files::setAssetFolder(package);
        return package;
    }

    /// Plays until the stage has drawn a fish, a bullet and a net, none of them into a scene that is gone.
    void expectActorsOnScreen() {
        std::set<std::string> seen;
        // Gives up after 100 shots, about 15 seconds of waiting at 0.15 each, and stops as soon as
        // all three groups have been seen.
        for (int i = 0; i < 100 && seen.size() < 3; ++i) {
            run(format("pad %d 0; pad %d; wait 0.15", kPadAim, kPadFire));
            for (const char* group : {kGroupFish, kGroupBullet, kGroupNet}) {
                for (const auto& actor : game().getCurScene()->getActors(group)) {
                    // A failure here leaves only this helper; the calling test goes on.
                    ASSERT_TRUE(actor->getSprite()->isRunning()) << actor->getName();
                    seen.insert(group);
                }
            }
        }
        EXPECT_EQ(seen, (std::set<std::string>{kGroupFish, kGroupBullet, kGroupNet})) << state();
    }
};

TEST_F(SceneChanges, ASpecialLogoTakesThePartnersPlace) {
    const fs::path package = usePrivatePackage();
    Image(8, 8).save(package / "specialLogo.jpg");
    run("wait 1");
    EXPECT_TRUE(TextureCache::shared().find("specialLogo.jpg"));
    run("wait 3.9");
    // At 1 + 3.9 = 4.9 the logos are still showing, and at 5.2 the menu is there.
    EXPECT_EQ(game().getCurrSceneIndex(), kSceneIndexNone);
    EXPECT_FALSE(TextureCache::shared().find(CCResource::getName("Logo_Selkara.png")));
    run("wait 0.3");
    EXPECT_EQ(game().getCurrSceneIndex(), kSceneIndexMainMenu);
}

TEST_F(SceneChanges, TheMenuIsReachedWithoutAnyLogo) {
    const fs::path package = usePrivatePackage();
    for (const char* logo : {"Default-Landscape.png", "Logo_Selkara.png"}) {
        // remove() returns false for a missing file, so this also proves that the logo was in the
        // package.
        ASSERT_TRUE(fs::remove(package / CCResource::getName(logo)));
    }
    const files::Probing probing;
    run("wait 5.5");
    EXPECT_EQ(game().getCurrSceneIndex(), kSceneIndexMainMenu);
}

TEST_F(SceneChanges, EveryStageOfASessionShowsItsActors) {
    run(format("set UserPreviousPlayedStage 2; menu; wait 2; key %d; wait 2", kKeyOK));
    EXPECT_EQ(state("stage"), 2);
    expectActorsOnScreen();

    // From the pause menu's stage list straight into stage 1.
    run("key 4; wait 1; press 3; wait 2");
    StageSelectLayerBase::GetSingle()->playGame();
    run("wait 2");
    EXPECT_EQ(state("stage"), 1);
    expectActorsOnScreen();

    // Coming back from the background leaves the stage paused, so Resume is pressed before actors
    // can move again.
    run("background; foreground; wait 1; press 1; wait 1");
    expectActorsOnScreen();
    EXPECT_GT(Audio::shared().getAudibleEffectCount(), 0);

    run("key 4; wait 1; press 2; wait 2");
    EXPECT_EQ(game().getCurrSceneIndex(), kSceneIndexMainMenu);
    run("stage 1");
    expectActorsOnScreen();
}

TEST_F(SceneChanges, TheEntriesThatNoScreenUsesWork) {
    run("menu");
    game().homeWithStage();
    run("wait 1");
    EXPECT_TRUE(StageSelectLayerBase::GetSingle());

    // newGame() also has an overload that takes a stage, so the cast picks the one without
    // parameters.
    for (const auto enter :
         {static_cast<void (GameCtrlBase::*)()>(&GameCtrlBase::newGame), &GameCtrlBase::changeScene}) {
        (game().*enter)();
        run("wait 1");
        auto* scene = GXGameController::currentScene<GameScene>();
        ASSERT_TRUE(scene);
        EXPECT_EQ(Director::shared().getRunningScene(), scene->getScene());
        scene->backToMenu();
        run("wait 1");
    }
}

TEST_F(SceneChanges, AWaitingDailyRewardShowsOnReturnAndGoesWhenTheGameLosesFocus) {
    run("set TutorialPlayed true; stage 1; wait 1");
    auto* scene = GXGameController::currentScene<GameScene>();
    // This reference keeps the board alive after the scene lets go of it, so its parent can still
    // be read at the end.
    const Ref<Layer> board = Layer::create();
    scene->setDRLayer(board);
    run("background; foreground");
    EXPECT_EQ(scene->getScene()->getChildByTag(kRootTagDailyReward), board.get());
    EXPECT_TRUE(scene->getIsPause());

    Application::current()->applicationWillResignActive();
    EXPECT_EQ(board->getParent(), nullptr);
    EXPECT_FALSE(scene->getIsPause());
}

}  // namespace
