/*
 * Collects helpers for aiming, gauges, buttons, tips and cleaning up, shared by weapons and play
 * scenes. They keep no state of their own, but work on the controller's current scene, the shared
 * player and settings, the stored keys and the static nodes of ScoreBarLayer, which are checked
 * for null before use. Some build on others: showEnergy turns fullEnergy into an angle through
 * needleAngle, and goHome finishes the change of scene by calling dropUnusedPictures.
 */
#include "SharedClasses/Play/StageKit.h"

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/CTipBase.h"
#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/BaseActorBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXGameController.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

GameSceneDelegate* GameSceneDelegate::current() {
    return GXGameController::currentScene<GameSceneDelegate>();
}

namespace stage {

// Null when the controller has no current scene.
Node* root() {
    GXScene* scene = GXGameController::currentScene();
    return scene ? scene->getScene() : nullptr;
}

bool isFight() {
    return PlayerActorBase::sharedActor()->getGameStart() == kGameStartFight;
}

// The arguments of atan2 are swapped on purpose, which measures clockwise from straight up: (0, 1)
// gives 0 and (1, 0) gives 90 degrees.
float headingOf(Point direction) {
    return toDegrees(std::atan2(direction.x, direction.y));
}

// The inverse of headingOf, with sine and cosine swapped in the same way: 90 degrees gives (1, 0).
Point directionOf(float heading) {
    return {std::sin(toRadians(heading)), std::cos(toRadians(heading))};
}

int fullEnergy(int odds) {
    return GameSetting::sharedGameSetting()->getNormalCoinCount() * odds;
}

// With an empty angle of -60 and a full gauge of 200, an energy of 100 gives -60 + 57.5 = -2.5,
// and 200 gives -60 again. The early return also keeps a full value of 0 from being divided by
// when the energy is not negative.
float needleAngle(int energy, int full, float emptyAngle) {
    constexpr float kSweep = 115;
    if (energy >= full) return emptyAngle;
    return emptyAngle + static_cast<float>(energy) * kSweep / static_cast<float>(full);
}

// The random part, less than ten units, keeps groups from entering at exactly the same height.
Point fishEntry(Side side, float height) {
    constexpr float kOffScreen = 5;
    constexpr int kScatter = 10;
    const Rect screen = visibleRect();
    return {side == Side::kLeft ? screen.minX() - kOffScreen : screen.maxX() + kOffScreen,
            screen.minY() + static_cast<float>(random48() % kScatter) + height};
}

MenuItemSprite* button(const std::string& normal, const std::string& pressed, Callback callback) {
    return MenuItemSprite::create(hud::picture(normal), hud::picture(pressed), std::move(callback));
}

Particles* particles(const std::string& name, Point position) {
    Particles* emitter = hud::particles(name);
    if (emitter) emitter->setPosition(position);
    return emitter;
}

// The old child has to go first: removing by tag after adding could take out the new one.
void replaceChild(Node* parent, Node* child, int tag) {
    parent->removeChildByTag(tag);
    parent->addChild(child, tag, tag);
}

// The box starts its own height below its resting place, rises by that height and later sinks by
// the same amount. With the default times that is 1 + 7 + 1 seconds before `remove` gets it.
void showTip(Node* layer, const SlidingTip& tip, int tag) {
    constexpr PerResolution<Point> kFromShellButton{{{17, 16}, {30, 32}, {34, 32}, {17, 16}, {30, 32}}};
    if (!ScoreBarLayer::m_maskSp) return;
    Node* box = CTipBase::creatLimitWidth(tip.width, hud::text(tip.textKey), tip.fontSize);
    if (!box) return;

    const Point rise{0, box->getContentSize().height};
    box->setAnchorPoint(kAnchorBottom);
    box->setPosition(ScoreBarLayer::m_maskSp->getPosition() + kFromShellButton.get() - rise);
    box->runAction(act::sequence(act::easeIn(act::moveBy(tip.riseTime, rise), 1), act::delay(tip.stayTime),
                                 act::easeOut(act::moveBy(1, -rise), 1), act::callWithNode(nullptr, tip.remove)));
    layer->addChild(box, 0, tag);
}

Point singleSeatPosition() {
    constexpr PerResolution<Point> kOffset{{{33, 15}, {-30, 26}, {-33, -15}, {33, 15}, {-30, 26}}};
    return visibleRect().bottom() + kOffset.get();
}

// The needle runs from -60 towards 55 and falls back to -60 at full energy.
void showEnergy(ScoreBarLayer& bar, int energy, int odds) {
    constexpr float kEmptyAngle = -60;
    bar.setLightValue(needleAngle(energy, fullEnergy(odds), kEmptyAngle));
    if (Sprite* needle = bar.getLightBlood()) needle->setRotation(bar.getLightValue());
}

void showTopUpCountDown(ScoreBarLayer& bar, PlayerActorBase& player) {
    const bool isWaiting = player.getCoins() < GameSetting::sharedGameSetting()->getPlayerMoney();
    // A player with enough coins has the clock held at zero, so the next shortage starts with the
    // whole wait.
    if (!isWaiting) player.setAddCoinTime(0);

    // Rounds down to whole seconds: a wait of 60 with 12.5 gone shows 47.
    bar.setDownTime(static_cast<int>(std::floor(player.getAddCoinNeedTime() - player.getAddCoinTime())));
    if (Node* label = bar.getDownTimeLabel()) label->setVisible(isWaiting);
    if (Node* plate = bar.gettimeLayer()) plate->setVisible(isWaiting);
}

std::pair<Point, Point> topUpPlaces() {
    constexpr PerResolution<Point> kSparkle{{{-90, 3}, {-129, 6}, {-180, 6}, {-90, 3}, {-129, 6}}};
    constexpr PerResolution<Point> kSign{{{-90, 5}, {-129, 10}, {-180, 10}, {-90, 5}, {-129, 10}}};
    return {visibleRect().bottom() + kSparkle.get(), visibleRect().bottom() + kSign.get()};
}

Point padlockPosition() {
    const Node* marker = ScoreBarLayer::m_WeaponUnlockPoint;
    return marker ? marker->getPosition() : visibleRect().center();
}

void forgetLaserInUse() {
    const int laserUse = wrapper::getIntegerForKey(kKeyLaserUse);
    // Only these two states are reset; any other stored value stays as it is.
    if (laserUse == kLaserBroughtIn || laserUse == kLaserCharged) wrapper::setIntegerForKey(kKeyLaserUse, kLaserIdle);
}

void removeAllActors(GXScene& scene) {
    // Lists every group named in PlayTypes.h. A new group has to be added here as well, or its
    // actors stay in the scene.
    for (const char* group : {kGroupFish, kGroupGoldPrize, kGroupBigGoldPrize, kGroupNet, kGroupBullet, kGroupChest,
                              kGroupMaxChest, kGroupStarfish}) {
        for (const Ref<BaseActorBase>& actor : scene.getActors<BaseActorBase>(group)) {
            actor->removeSelfFromScene();
        }
    }
}

void dropUnusedPictures() {
    // Sheets go before textures, because a texture still held by a cached sheet would count as in
    // use.
    SpriteFrameCache::shared().removeUnusedSheets();
    TextureCache::shared().removeUnusedTextures();
}

void goHome() {
    // The scene has to be left first, so that its pictures are no longer in use when the unused
    // ones are dropped.
    GameCtrlBase::sharedGame()->home();
    dropUnusedPictures();
    // The volume is set before the tune starts, so it does not begin at the level the stage left
    // behind.
    Audio::shared().setBackgroundMusicVolume(GamePreference::sharedPreference()->getmusicVolume());
    Audio::shared().playBackgroundMusic("music_1.ogg", true);
}

}  // namespace stage
