/*
 * Runs the main menu: a rippling water picture, fish that swim in waves, and the start menu above
 * them. `initWithDef` builds these and makes the scene the receiver of swipes, and `update` drives
 * the ripples and then the fish. Factories take waves from the track, add fish through `addFish`
 * and are kept for later waves. Screens that open over the menu use `beginSubLayer` and
 * `endSubLayer`, or just the flag behind `setIsSubLayer`, to keep the menu from taking touches.
 */
#include "SharedClasses/Menus/MainMenuSceneBase.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Menus/MainMenuFish.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/SceneNode.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/AdManage.h"
#include "bridge/Device.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCBReader/CCBReader.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

constexpr int kWaterTag = 6;
constexpr PerResolution<unsigned> kMeshFactor{4, 8, 8, 4, 8};
constexpr PerResolution<float> kRippleStrength{16, 32, 32, 16, 32};
constexpr float kRipplePeriod = 10;
constexpr char kPanelSound[] = "effect_ui_03.ogg";

// Both run on from one visit of the menu to the next.
float rippleClock = 0;
bool innerAdDue = true;

}  // namespace

MainMenuSceneBase::MainMenuSceneBase() = default;
MainMenuSceneBase::~MainMenuSceneBase() = default;

MainMenuSceneBase* MainMenuSceneBase::current() {
    return GXGameController::currentScene<MainMenuSceneBase>();
}

bool MainMenuSceneBase::initWithDef(const std::string& defName) {
    GXSceneWithSessionController::initWithDef(defName);
    startMenu_ = CCBReader::nodeGraphFromFile<StartMenuLayerBase>(CCResource::getName("GUI_GameStartMenuLayer.ccb"));
    getScene()->addChild(startMenu_, kStartMenuZ, kStartMenuTag);
    isSubLayer_ = false;

    initBg();
    initFish();
    playBackMusic();

    GXControl::setSharedControl(GXControl::kTypeSwipe);
    GXControl::sharedControl()->setEnable(true);
    GXControl::sharedControl()->setDelegate(this);
    return true;
}

void MainMenuSceneBase::initBg() {
    const char* picture = CCFileUtils_wrapper::isiPhone5() ? "ui_background_normal-5.png" : "ui_background_normal.png";
    water_ = autoreleased(new SceneNode(kMeshFactor.get(), false));
    water_->initWithVertex("Shader.vsh", "Shader.fsh");
    water_->initWithTexture(CCResource::getName(picture));
    water_->setRippleStrength(false, kRippleStrength.get());
    menus::placeAnchored(getActorLayer(), water_, kAnchorBottomLeft, {0, visibleRect().minY()}, -1, kWaterTag);
}

void MainMenuSceneBase::initFish() {
    fishBatchNode_ = SpriteBatch::create(CCResource::getName("FishActor-Small.png"));
    // Without the fish picture the track is not read either. `track_` then stays null and
    // `updateFish` has nothing to do.
    if (!fishBatchNode_) return;
    getScene()->addChild(fishBatchNode_, 2);
    initFishFromFile();
}

void MainMenuSceneBase::initFishFromFile() {
    auto track = std::make_unique<TrackData>();
    if (!FishFactoryManager::readTrackFile("BeginGame.track", *track)) return;
    track_ = std::move(track);
    // The clock need not start at zero, which shortens the wait for the first wave: with a start
    // of 15 and a delay of 20 it comes after 5 seconds.
    spawnClock_ = FishFactoryManager::shareFishFactoryManager()->getScreenTimerStart();
}

void MainMenuSceneBase::playBackMusic() {
    Audio::shared().playBackgroundMusic("music_1.ogg", true);
}

void MainMenuSceneBase::onEnter() {
    GXSceneWithSessionController::onEnter();
    wrapper::showHelpImage();
    // The flag outlives the scene, so the ad is requested once in a run of the program. While ads
    // are disabled the flag stays set, and a later visit can still show one.
    if (innerAdDue && GameSetting::sharedGameSetting()->getEnableVantorixAd()) {
        innerAdDue = false;
        wrapper::CAdManage::showInnerAd();
    }
}

void MainMenuSceneBase::update(float dt) {
    GXSceneWithSessionController::update(dt);
    updateRipples(dt);
    updateFish(dt);
}

void MainMenuSceneBase::updateRipples(float dt) {
    rippleClock += dt;
    const Size window = winSize();
    // The cast cuts to whole seconds, so a spot is touched on every frame of its second: the
    // centre from 2 up to 3, a corner from 4 up to 5, and so on.
    switch (static_cast<int>(rippleClock)) {
        case 2: water_->touchRippleByLocation(window.center() + Point(0, 50)); break;
        case 4: water_->touchRippleByLocation({0, 0}); break;
        case 6: water_->touchRippleByLocation({0, window.height}); break;
        case 8: water_->touchRippleByLocation({window.width, 0}); break;
        case 10: water_->touchRippleByLocation({window.width, window.height}); break;
        default: break;
    }
    // Resetting after the switch lets the last corner have its turn. A step from 9.99 to 10.01
    // still reaches case 10 and only then starts the round again.
    if (rippleClock > kRipplePeriod) rippleClock = 0;
}

void MainMenuSceneBase::updateFish(float dt) {
    if (!track_) return;

    spawnClock_ += dt;
    // The first screen of the track is used each time, so the same set of waves repeats after
    // every delay.
    if (spawnClock_ >= track_->getDelayBetweenScreen() && !track_->getScreenData().empty()) {
        spawnClock_ = 0;
        for (const auto& entry : track_->getScreenData().front()->unitArray) {
            refreshByFactory(*entry);
        }
    }

    // `refresh` may add to `fish_`, which is not being walked at this point. The fish move in a
    // pass of their own afterwards, so a new one already swims in the frame in which it was made.
    std::erase_if(activeFactories_, [&](const Ref<MainMenuFishFactory>& factory) {
        const bool done = factory->refresh(dt);
        if (done) idleFactories_.push_back(factory);
        return done;
    });
    // `swim` moves the fish and also decides its removal; erasing it drops the scene's reference.
    std::erase_if(fish_, [dt](const Ref<MainMenuFish>& fish) { return fish->swim(dt); });
}

void MainMenuSceneBase::refreshByFactory(const ScreenWaveUnitData& entry) {
    // A factory is made only when none is idle, so there are never more of them than have been
    // running at once.
    if (idleFactories_.empty()) idleFactories_.push_back(makeRef<MainMenuFishFactory>(*this));
    activeFactories_.push_back(idleFactories_.back());
    idleFactories_.pop_back();
    activeFactories_.back()->loadData(entry);
}

// Null without a track or for an index out of range. A negative index becomes a huge unsigned one
// and is caught by the same comparison.
ShipPerWaveData* MainMenuSceneBase::getWave(int index) const {
    const auto wave = static_cast<std::size_t>(index);
    return track_ && wave < track_->getShipTrack().size() ? track_->getShipTrack()[wave].get() : nullptr;
}

void MainMenuSceneBase::addFish(Ref<MainMenuFish> fish) {
    fish_.push_back(std::move(fish));
}

void MainMenuSceneBase::controlNewPosition(GXControl* control, const Point& point) {
    cursor_ = point;
    water_->touchRippleByLocation(cursor_);
    if (startMenu_) startMenu_->itemButtleHideAll();
}

// Moves on from the last cursor place: from (100, 50), a delta of (0, -10) touches the water at
// (100, 40).
void MainMenuSceneBase::controlDPad(GXControl* control, const Point& delta) {
    cursor_ += delta;
    water_->touchRippleByLocation(cursor_);
}

StartMenuLayerBase* MainMenuSceneBase::getStartMenuLayerBase() const {
    return startMenu_;
}

void MainMenuSceneBase::showSelectStage() {
    if (startMenu_) startMenu_->menuContinue();
}

void MainMenuSceneBase::setIsSubLayer(bool isSubLayer) {
    // The new flag is stored even if there is no start menu. A call that does not change it ends
    // here and leaves the menu's touch setting alone.
    if (std::exchange(isSubLayer_, isSubLayer) == isSubLayer || !startMenu_) return;
    if (auto* menu = startMenu_->getChildByTag<Layer>(StartMenuLayerBase::kMenuTag)) menu->setTouchEnabled(!isSubLayer);
}

// Needs a matching `endSubLayer`: each call adds a dim layer just below the sub-layers, and that
// method removes it by its tag.
void MainMenuSceneBase::beginSubLayer() {
    setIsSubLayer(true);
    if (startMenu_) {
        startMenu_->setVisible(false);
        startMenu_->initWaterAnimation(getScene());
    }
    getScene()->addChild(LayerColor::create(menus::kDimColor), kSubLayerZ - 1, kDimLayerTag);
}

void MainMenuSceneBase::endSubLayer() {
    setIsSubLayer(false);
    if (startMenu_) startMenu_->setVisible(true);
    StartMenuLayerBase::removeWaterAnimation();
    getScene()->removeChildByTag(kDimLayerTag);
}

void MainMenuSceneBase::stopAct() {
    if (startMenu_) startMenu_->stopAllActions();
}

void MainMenuSceneBase::showOption() {
    playEffect(kPanelSound);
}

void MainMenuSceneBase::showHiScoreOver() {
    constexpr int kScorePanelTags[] = {998, 999};
    playEffect(kPanelSound);
    for (int tag : kScorePanelTags) {
        getScene()->removeChildByTag(tag);
    }
    // Only the flag is reset here. The dim layer and the visibility of the start menu, which
    // `endSubLayer` would also restore, are left as they are.
    setIsSubLayer(false);
}

void MainMenuSceneBase::showHowToPlay() {
    constexpr int kHelpPanelTag = 3;
    // Nothing happens if a panel with this tag is already in the scene. Otherwise the start menu
    // waits five seconds before it is shown and turned.
    if (!startMenu_ || getScene()->getChildByTag(kHelpPanelTag)) return;
    startMenu_->runAction(act::sequence(act::delay(5), act::show(), act::orbitCamera(5, 1, 0, 270, 90, 90, 0)));
}

// Goes by tag and not by pointer: children tagged from `kStartMenuTag` to 5 are removed unless
// they share the node's tag. A node tagged outside that range spares none of them.
void MainMenuSceneBase::removeOtherButThis(Node* node) {
    constexpr int kLastPanelTag = 5;
    const int keptTag = node->getTag();
    for (int tag = kStartMenuTag; tag <= kLastPanelTag; ++tag) {
        if (tag != keptTag) getScene()->removeChildByTag(tag);
    }
}
