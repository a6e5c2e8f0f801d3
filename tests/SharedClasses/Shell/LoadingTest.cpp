#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Shell/LoadingLayer.h"
#include "SharedClasses/Shell/LoadingScene.h"
#include "SharedClasses/Shell/PreloadLists.h"
#include "SharedClasses/Shell/ReloadTexture.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

class Loading : public HostFixture, public LoadingDelegate {
protected:
    void SetUp() override {
        setUpScreen();
        ResourceInfoLoader::sharedLoader()->setStageId(1);
    }
    void loadingComplete() override { ++completions; }

    static bool isLoaded(const std::string& name) { return TextureCache::shared().find(CCResource::getName(name)); }

    /// Every look at the clock costs 0.03 s, so two pieces of work fill a slice.
    static void slowTheClock() {
        setClockSource([] {
            static double now = 0;
            return now += 0.03;
        });
    }

    int completions = 0;
};

TEST_F(Loading, WorksInSlicesSkipsWhatItCannotOrNeedNotLoadAndCompletesOnce) {
    const files::Probing probing;
    const ResourceInfoMap list{{"1", {kResourceTexture, "particle_dot.png", false, stageBit(1)}},
                               {"2", {kResourceFishTrack, "Track9_99.plist", false, stageBit(1)}},
                               {"3", {kResourceTexture, "particle_star.png", false, stageBit(2)}}};
    slowTheClock();
    const Ref<LoadingScene> scene = LoadingScene::loadingSceneWith(list, this);
    const Sprite* bar = static_cast<LoadingLayer&>(*scene->getChildren().at(0)).getProgressBar();
    const float fullWidth = bar->getTexture()->getContentSize().width;
    Director::shared().replaceScene(scene);

    for (const int loaded : {0, 2, 3}) {
        Director::shared().tick(0.01f);
        EXPECT_EQ(scene->getLoadedCount(), loaded);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, fullWidth * loaded / 3);
    }
    wait(0.15);
    EXPECT_EQ(completions, 0);
    wait(1);
    EXPECT_EQ(completions, 1);

    TextureCache::shared().removeUnusedTextures();
    EXPECT_TRUE(isLoaded("particle_dot.png"));
    EXPECT_FALSE(isLoaded("particle_star.png"));
}

TEST_F(Loading, EveryPreloadedFileIsShipped) {
    std::vector lists{preload::forMultiGame(1), preload::forMainMenu(1)};
    for (int stage = 1; stage <= 4; ++stage) {
        lists.push_back(preload::forSingleGame(stage));
    }
    for (const ResourceInfoMap& list : lists) {
        for (const auto& [name, entry] : list) {
            EXPECT_TRUE(files::exists(CCResource::getName(name))) << name;
        }
    }
    EXPECT_TRUE(preload::forSingleGame(2).contains("Track2_25.plist"));
    EXPECT_TRUE(preload::forSingleGame(3).contains("sceneSetting1.plist"));
    EXPECT_FALSE(preload::forSingleGame(5).contains("Track1_1.plist"));
}

TEST_F(Loading, TheUsageCacheRecordsLogicalNames) {
    ResourceUsage::shared().init(false);
    ResourceUsage::shared().setIsCacheEnable(true);
    ResourceInfoLoader* loader = ResourceInfoLoader::sharedLoader();
    for (int stage : {1, 2, 3}) {
        loader->setStageId(stage);
        ResourceUsage::shared().record(files::fullPath(CCResource::getNameWithLang("loading_text.png", 1)));
        ResourceUsage::shared().record(files::fullPath("Track1_1.plist"));
    }
    const ResourceInfoMap& entries = ResourceUsage::shared().getEntries();
    ASSERT_EQ(entries.size(), 1u);
    const ResourceInfo& entry = entries.begin()->second;
    EXPECT_EQ(entry.name, "loading_text.png");
    EXPECT_TRUE(entry.withLanguage);
    EXPECT_TRUE(loader->isGeneric(entry));

    ResourceUsage::shared().save();
    ResourceUsage nextRun;
    nextRun.init(false);
    ASSERT_TRUE(nextRun.getEntries().contains(entry.name));
    EXPECT_TRUE(loader->isGeneric(nextRun.getEntries().at(entry.name)));
}

TEST_F(Loading, WhatEveryStageUsesIsLoadedEarlyAndTheRestIsLetGo) {
    ResourceUsage& usage = ResourceUsage::shared();
    ResourceInfoLoader* loader = ResourceInfoLoader::sharedLoader();
    usage.init(false);
    usage.setIsCacheEnable(true);
    usage.record(files::fullPath(CCResource::getName("ui_box_12.png")));
    for (int stage : {1, 2, 3}) {
        loader->setStageId(stage);
        usage.record(files::fullPath(CCResource::getName("FishActor-Small.png")));
    }
    usage.setIsCacheEnable(false);

    loader->loadGenericResourceAsync();
    wait(0.1);
    TextureCache::shared().waitForDecoders();
    wait(0.1);
    EXPECT_FALSE(isLoaded("ui_box_12.png"));
    loader->load(usage.getEntries().at("ui_box_12.png"), false);
    loader->removeUnusedResourceInfo();
    EXPECT_FALSE(isLoaded("ui_box_12.png"));
    EXPECT_TRUE(isLoaded("FishActor-Small.png"));

    loader->removeResourceByKey("FishActor-Small.png");
    loader->removeUnusedResourceInfo();
    EXPECT_FALSE(isLoaded("FishActor-Small.png"));
}

TEST_F(Loading, TheTuningTablesOfTheLoadedStageCanBeListedToo) {
    ResourceInfoLoader* loader = ResourceInfoLoader::sharedLoader();
    const std::string table = filesFolder() / "table.csv", stage = filesFolder() / "stage.plist";
    std::string keys;
    for (const char* key : {"attackTable", "fishTable", "incentiveTable"}) {
        keys += format("<key>%s</key><string>%s</string>", key, table.c_str());
    }
    files::write(table, "id,name\r3,4");
    files::write(stage, "<plist><dict>" + keys + "</dict></plist>");
    loader->load({kResourceSceneSetting, stage}, false);
    for (int kind : {kResourceFishFactory, kResourceAttackTable, kResourceFishIdTable, kResourceStimulateIdTable}) {
        loader->load({kind}, false);
    }
    const GameSetting* settings = GameSetting::sharedGameSetting();
    EXPECT_FALSE(settings->getAttackIdArray().empty());
    EXPECT_FALSE(settings->getFishIdArray().empty());
    EXPECT_FALSE(settings->getStimulateIdArray().empty());
}

TEST_F(Loading, AReloadTakesAsManySlicesAsItNeedsUnderOneAnimation) {
    for (int i = 0; i < 5; ++i) {
        Texture::create([] { return Image(1, 1); });
    }
    slowTheClock();
    calls();
    for (const int remaining : {1, 1, 0}) {
        EXPECT_EQ(ReloadTexture::loadingOneStep(), remaining);
    }
    EXPECT_EQ(callNames(), (std::vector<std::string>{"showLoadingAnimation", "hideLoadingAnimation"}));
}

}  // namespace
