/*
 * Fills the one-player score bar that comes from the layout and answers its buttons.
 * registProperty() binds the layout's nodes to the class-wide members and marks this bar as their
 * owner; didLoadFromCCB() then runs init(), which places counters, hints, the countdown and the
 * super-weapon button at those nodes. Presses arrive in menuCallBack() and are told apart by tag.
 * The shell popup and the super-weapon selector are opened on demand, and a timer closes the
 * selector. Laser requests and the chosen super weapon are passed on through stored keys.
 */
#include "Classes/Hud/ScoreBarLayer.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/CWeaponTypeSwitchLayer.h"
#include "Classes/Hud/NumberScrollLabel.h"
#include "Classes/Menus/MusicManagerLayerBred.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/SuperWeaponHud.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CCMergerPictures.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/SuperWeaponSelectLayer.h"
#include "SharedClasses/Weapons/WeaponBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

const CGenDynamic ScoreBarLayergd("ScoreBarLayer", &ScoreBarLayer::createInstance);

enum Tag { kBarTag = 14, kSelectorTag = 7788 };
enum ZOrder {
    kShellPopupZ = 2,
    kCountdownPlateZ = 15,
    kCountdownZ = 21,
    kCounterZ = 60,
    kSuperWeaponZ = 100,
    kSuperWeaponCountZ = 200,
    kMusicPanelZ = 400,
    kGlowZ = 2001,
};

/// The bar whose nodes the class-wide members point at.
const ScoreBarLayer* boundBar = nullptr;

/// Calls `visit(name, member)` for every layout member.
template <class Visit>
void forEachMember(Visit visit) {
    using Bar = ScoreBarLayer;
    // A member left out of this list would be neither bound by registProperty() nor cleared by the
    // destructor. The visitor has to take several pointer types, as the members are not all plain
    // nodes.
    visit("setmoneyItem", Bar::moneyItem);
    visit("setmenuItemPause", Bar::menuItemPause);
    visit("setm_moreGameMenu", Bar::m_moreGameMenu);
    visit("setm_ArmsPoint", Bar::m_ArmsPoint);
    visit("setm_PropPoing", Bar::m_PropPoing);
    visit("setm_LaserNumPoing", Bar::m_LaserNumPoing);
    visit("setm_SpecialWeaponPosition", Bar::m_SpecialWeaponPosition);
    visit("setm_DiamondPoing", Bar::m_DiamondPoing);
    visit("setm_GemNumPoint", Bar::m_GemNumPoint);
    visit("setm_BulletsPoint", Bar::m_BulletsPoint);
    visit("setm_DownTimePoint", Bar::m_DownTimePoint);
    visit("setm_TiShiPoint", Bar::m_TiShiPoint);
    visit("setm_ButtonItem", Bar::m_ButtonItem);
    visit("setm_ButtonItem1", Bar::m_ButtonItem1);
    visit("setm_ButtonItem2", Bar::m_ButtonItem2);
    visit("setm_ButtonItem3", Bar::m_ButtonItem3);
    visit("setm_ButtonItem4", Bar::m_ButtonItem4);
    visit("setm_yaLun0", Bar::m_yaLun0);
    visit("setm_yaLun1", Bar::m_yaLun1);
    visit("setm_yaLun2", Bar::m_yaLun2);
    visit("setm_tieLian", Bar::m_tieLian);
    visit("setm_yaLun00", Bar::m_yaLun00);
    visit("setm_yaLun11", Bar::m_yaLun11);
    visit("setm_yaLun22", Bar::m_yaLun22);
    visit("setm_tieLian1", Bar::m_tieLian1);
    visit("setm_SuperLabel", Bar::m_SuperLabel);
    visit("setm_maskSp", Bar::m_maskSp);
    visit("setm_maskSpLabel", Bar::m_maskSpLabel);
    visit("setm_moreGame", Bar::m_moreGame);
    visit("setm_spriteAndPoint", Bar::m_spriteAndPoint);
    visit("setm_liZiPoint0", Bar::m_liZiPoint0);
    visit("setm_WeaponUnlockPoint", Bar::m_WeaponUnlockPoint);
    visit("setm_bgBar", Bar::m_bgBar);
}

}  // namespace

CObject* ScoreBarLayer::createInstance() {
    return new ScoreBarLayer;
}

ScoreBarLayer::~ScoreBarLayer() {
    // When a new bar has bound itself before the old one dies, the members already belong to the
    // new one and must not be cleared here.
    if (boundBar != this) return;
    boundBar = nullptr;
    forEachMember([](const char*, auto*& member) { member = nullptr; });
}

void ScoreBarLayer::registProperty() {
    // Set before init() runs, which tells by it whether this bar has a layout.
    boundBar = this;
    forEachMember([this](const char* name, auto*& member) { bindMember(name, member); });
}

// Relies on registProperty() having run; otherwise init() would take this for a bar without a
// layout and stop early.
void ScoreBarLayer::didLoadFromCCB() {
    init();
}

bool ScoreBarLayer::init() {
    if (!ScoreBarLayerBase::init()) return false;
    // The two-player bars come without the layout and build themselves.
    if (boundBar != this) return true;

    setKeypadEnabled(true);
    setTag(kBarTag);
    hud::loadSheet("help_ui.plist");
    initSuperWeaponCount();
    initCoinCounter();

    GXScene* scene = GXGameController::currentScene();
    // A fight scene gets only the counters above and the tools below. Having no current scene
    // counts as the one-player game.
    if (!scene || scene->getGXSceneType() != kGXSceneFight) {
        initHints();
        initMusicPanel();
        initCountdown();
        hud::place(this, hud::particles("lizi_shop.plist"), m_liZiPoint0->getPosition());
        // Comes after initSuperWeaponCount(), because it may have to hide the count label made
        // there.
        superWeaponChanged();
        initLightBlood();
        initMoreGames();
    }
    initTools();
    // Set last, so that backToNormal() leaves the money button alone until the bar is complete.
    initialised_ = true;
    return true;
}

void ScoreBarLayer::initSuperWeaponCount() {
    superWeaponCountLabel_ = hud::countLabel(PlayerActorBase::sharedActor()->getSupperWeaponNum());
    hud::place(this, superWeaponCountLabel_, m_SuperLabel->getPosition(), kSuperWeaponCountZ);

    CSpriteAnimationLayer* glow = hud::place(this, hud::selectionGlow(), m_ArmsPoint->getPosition(), kGlowZ);
    // The glow is made in any case and handed to the base class, but it starts out visible only
    // when the stored number of banked weapons is not zero.
    glow->setVisible(wrapper::getIntegerForKey(kKeyBankedWeapons) != 0);
    setpSupperWeaponAnimation(glow);
}

void ScoreBarLayer::initCoinCounter() {
    static constexpr PerResolution<Size> kCell{{{12.5f, 15}, {18, 20}, {25, 30}, {12.5f, 15}, {25, 30}}};
    // Seven digits hold up to 9,999,999 coins.
    constexpr int kDigits = 7;

    NumberScrollLabel* counter = NumberScrollLabel::create();
    counter->setComponentSize(kCell.get());
    counter->setComponentNumber(kDigits);
    setBulletsLabel(hud::place(this, counter, m_BulletsPoint->getPosition(), kCounterZ));
    setBullet(PlayerActorBase::sharedActor()->getCoins());
}

// Only the money tip is placed in the bar here. The finger and the ring are handed to the base
// class, and both are set before its setVis() and stopTutorialHint() are called.
void ScoreBarLayer::initHints() {
    setMoneyTip(hud::place(this, hud::picture("tishiguang01_0.png"), m_TiShiPoint->getPosition(), kCounterZ));
    setFinger(hud::picture("finger_0001.png"));
    getFinger()->setFlipX(true);
    setFocus(hud::picture("circle_0001.png"));
    setVis();
    stopTutorialHint();
}

// The panel is a shared object rather than one made for this bar, and it sits at the same place in
// every resolution.
void ScoreBarLayer::initMusicPanel() {
    musicManagerLayerBred_ = MusicManagerLayerBred::sharedMusicManagerLayerBred();
    hud::place(this, musicManagerLayerBred_, {0, 302}, kMusicPanelZ);
}

void ScoreBarLayer::initCountdown() {
    static constexpr PerResolution<Size> kDigitSize{{{14, 15}, {25, 27}, {28, 30}, {14, 15}, {28, 30}}};

    Node* plate = CCMergerPictures::spriteWithSprites_rectangle(CCResource::getName("tips2_bg_01.png"),
                                                                CCResource::getName("tips2_bg_02.png"),
                                                                CCResource::getName("tips_bg_03.png"), 2, 2, false);
    plate->setAnchorPoint(kAnchorCentre);
    plate->setScale(0.5f);
    // The plate and the digits are separate children of the bar at the same point, so hiding this
    // layer does not hide the digits, and moving one does not move the other.
    settimeLayer(hud::place(this, Layer::create(), m_DownTimePoint->getPosition(), kCountdownPlateZ));
    gettimeLayer()->addChild(plate);
    gettimeLayer()->addChild(hud::picture("hud_top_up.png"), -1);
    gettimeLayer()->setVisible(false);

    AtlasLabel* seconds = hud::digits("60", "ui_number_time.png", kDigitSize.get());
    setDownTimeLabel(hud::place(this, seconds, m_DownTimePoint->getPosition(), kCountdownZ));
}

void ScoreBarLayer::initLightBlood() {
    static constexpr PerResolution<Point> kGaugeOffset{{{1, 40}, {-8, 70}, {2, 80}, {1, 40}, {2, 80}}};
    static constexpr PerResolution<Point> kNeedleOffset{{{1, 5}, {-9, -25}, {2, 5}, {1, 5}, {2, 5}}};
    constexpr int kNeedleZ = 3;
    constexpr int kGaugeZ = 4;

    Sprite* needle = hud::picture("energy_sp.png");
    const Size size = needle->getContentSize();
    setLightBlood(needle);
    // A child at the middle of the needle's top edge turns with the needle, so its place in the
    // scene follows the tip.
    setLightBloodPos(hud::place(needle, Node::create(), {size.width / 2, size.height}));
    // The value and the rotation start out equal, both at -90.
    setLightValue(-90);
    needle->setRotation(getLightValue());

    GameSceneDelegate* scene = GameSceneDelegate::current();
    // The needle and the gauge belong to the scene's middle layer, not to the bar. Without a scene
    // the needle is still made and handed to the base class, but it is not placed.
    if (!scene) return;
    const Point foot = visibleRect().bottom();
    hud::place(scene->getMiddleLayer(), hud::picture("ui_2p_004.png"), foot + kGaugeOffset.get(), kGaugeZ);
    hud::place(scene->getMiddleLayer(), needle, foot + kNeedleOffset.get(), kNeedleZ);
}

// There are three outcomes: with promotion disabled or no network both nodes are hidden, with an
// offer they are shown, and with a network but no offer they keep the state the layout gave them.
// For example, wall type 5 shows them if supportMoreGame is set and the Android version is recent
// enough.
void ScoreBarLayer::initMoreGames() {
    enum { kOfferWall = 1, kMoreGamesWall = 5 };

    const int wall = GameSetting::sharedGameSetting()->getFreeCoinsAdType();
    const bool unreachable = ModuleCustomConfig::disableAppPromotion || !wrapper::networkAvailable();
    if (!unreachable) {
        const bool offered =
            (ModuleCustomConfig::supportTapjoy && wall == kOfferWall) ||
            ModuleCustomConfig::appPromotionSkipGameconfig ||
            (ModuleCustomConfig::supportMoreGame && wall == kMoreGamesWall && !wrapper::isLessThanAndroidSDK233());
        if (!offered) return;
    }
    m_moreGameMenu->setVisible(!unreachable);
    m_moreGame->setVisible(!unreachable);
}

// The tags have to agree with those on the items that call this; a tag outside the list does
// nothing.
void ScoreBarLayer::menuCallBack(Node* sender) {
    enum { kPause = 1, kMoreGames = 2, kShop = 3, kLaser = 6, kShells = 8 };
    switch (sender->getTag()) {
        case kPause: return pauseGame(sender);
        case kMoreGames: return showVXMoreGame(sender);
        case kShop: return getMoreMoney(sender);
        case kLaser: return useLaser(sender);
        case kShells: return buttonItem(sender);
    }
}

void ScoreBarLayer::playNeedMoneyTip() {
    playNeedMoneyTip(visibleRect().leftBottom(), moneyItem);
}

void ScoreBarLayer::backToNormal() {
    // The flag is cleared even on a bar that is not set up, while the rest needs the bound button
    // and the hints.
    needMoneyTipOn_ = false;
    if (!initialised_) return;
    // A stopped action leaves the button at whatever size and opacity it had reached, so both are
    // put back by hand.
    moneyItem->stopAllActions();
    moneyItem->setScale(1);
    moneyItem->setOpacity(255);
    stopTutorialHint();
}

void ScoreBarLayer::setScore(int score, bool refresh) {
    // A call with the current score ends here even when refresh is true, so a score set earlier
    // without a refresh is not redrawn by setting it again.
    if (score == getScore()) return;
    ScoreBarLayerBase::setScore(score);
    if (refresh) updateScore();
}

void ScoreBarLayer::setSupperWeaponNum(int count) {
    // The label is missing on a bar without a layout, since init() returns before making it.
    if (superWeaponCountLabel_) superWeaponCountLabel_->setString(std::to_string(count));
}

void ScoreBarLayer::lockScoreBar() {
    ScoreBarLayerBase::lockScoreBar(m_bgBar, m_liZiPoint0->getPosition());
}

void ScoreBarLayer::unlockScoreBar() {
    ScoreBarLayerBase::unlockScoreBar(m_bgBar);
}

void ScoreBarLayer::buttonItem(Node*) {
    // A press while the popup is open only closes it. This comes before the checks below, so it
    // works even when the scene takes no buttons.
    if (removeWeaponTypeSwitch()) return;
    GameSceneBase* scene = playScene();
    if (!hud::acceptsButtons(scene) || hud::isWeaponBusy(*scene)) return;

    // The teaching hint is aimed at an item, so the popup has to be in place before it is built.
    const Ref<CWeaponTypeSwitchLayer> popup = makeRef<CWeaponTypeSwitchLayer>();
    popup->setPosition(m_spriteAndPoint->getPosition());
    // On failure the popup has not been added to anything, and the local reference lets it go.
    if (!popup->init()) return;
    addChild(popup, kShellPopupZ, kWeaponTypeSwitchTag);
    weaponTypeSwitchLayer_ = popup;
}

// Replaces the old menu, if there is one, and starts the selector's three seconds afresh. It is
// run by init() and again whenever the super weapon changes.
void ScoreBarLayer::superWeaponChanged() {
    constexpr float kSelectorSeconds = 3;

    unschedule(&ScoreBarLayer::removeSuperWeaponChoose);
    removeChild(superWeaponSelectMenu_);
    // Raises a stored choice below kWeaponRay, such as one not yet made, to kWeaponRay; higher
    // choices are kept.
    wrapper::setIntegerForKey(kKeySelectedSuperWeapon,
                              std::max<int>(wrapper::getIntegerForKey(kKeySelectedSuperWeapon), kWeaponRay));

    const Callback press = callback(this, &ScoreBarLayer::chooseSuperWeapon);
    MenuItem* button =
        MenuItemSprite::create(hud::picture("button_jiguang_1.png"), hud::picture("button_jiguang_2.png"), press);
    MenuItem* mark =
        MenuItemSprite::create(hud::picture("button_normal_1.png"), hud::picture("button_normal_2.png"), press);
    // The mark shares the button's place and its callback. It starts hidden and is handed to the
    // base class.
    mark->setVisible(false);
    setpNormalWeaponMark(mark);
    superWeaponSelectMenu_ = hud::place(this, Menu::create({button, mark}), m_ArmsPoint->getPosition(), kSuperWeaponZ);

    if (ModuleCustomConfig::disableSupperWeaponSave) {
        button->setVisible(false);
        if (superWeaponCountLabel_) superWeaponCountLabel_->setVisible(false);
    }
    // Closes a selector that is open by then; with none open the call only ends the timer.
    scheduleOnce(&ScoreBarLayer::removeSuperWeaponChoose, kSelectorSeconds);
}

// Asks for the laser at a point of the screen. Without a charge it plays a sound and at most shows
// the reminder; with one it records a request, unless a weapon is in the way.
void ScoreBarLayer::NormalGain(Point point) {
    static constexpr PerResolution<Point> kReminderOffset{{{24, 42}, {48, 84}, {48, 84}, {24, 42}, {48, 84}}};

    GameSceneBase* scene = playScene();
    if (!scene || scene->getIsPause()) return;

    const int charges = wrapper::getIntegerForKey(kKeyLaserCharges);
    // A negative count is repaired in the store, and the call then goes on as for zero.
    if (charges < 0) wrapper::setIntegerForKey(kKeyLaserCharges, 0);
    if (charges <= 0) {
        playEffect("bgm_rayover.ogg");
        // The exchange reads the flag and sets it in one step, so the reminder does not come again
        // while the flag stays set.
        if (!std::exchange(laserReminderShown_, true)) showLaserReminderAtPosition(point + kReminderOffset.get());
        return;
    }
    // No request is made on a super-weapon level, while an earlier laser use is not yet idle, or
    // while the cannon is changing weapons.
    if (isSuperWeaponLevel(PlayerActorBase::sharedActor()->getCurWeaponLevel()) ||
        wrapper::getIntegerForKey(kKeyLaserUse) != kLaserIdle ||
        scene->getCannonActor()->getCurrentWeapon()->getIsSwitching()) {
        return;
    }
    // Only the request is stored; the number of charges is not lowered here.
    wrapper::setIntegerForKey(kKeyLaserUse, kLaserRequested);
    hud::setEnergyAside();
}

// Changes only which selector is held. The one held before is not taken out of its parent;
// removeSuperWeaponChoose() does that.
void ScoreBarLayer::setSuperWeaponSelector(SuperWeaponSelectLayer* selector) {
    superWeaponSelector_ = selector;
}

void ScoreBarLayer::newWeaponNotifySelectorOpen() {
    static constexpr PerResolution<Point> kPosition{{{190, 25}, {381, 51}, {380, 50}, {190, 25}, {381, 51}}};

    // One selector at a time: a second call does nothing until the held one has been cleared.
    if (superWeaponSelector_) return;
    // A timer left over from superWeaponChanged() would otherwise close the new selector early.
    unschedule(&ScoreBarLayer::removeSuperWeaponChoose);
    superWeaponSelector_ = make<SuperWeaponSelectLayer>();
    superWeaponSelector_->initLayerWithSelectedWeapon();
    hud::place(this, superWeaponSelector_.get(), kPosition.get(), kSuperWeaponZ, kSelectorTag);
}

void ScoreBarLayer::removeSuperWeaponChoose(float) {
    unschedule(&ScoreBarLayer::removeSuperWeaponChoose);
    // The member is emptied before the removal, so newWeaponNotifySelectorOpen() can open another,
    // and the local reference keeps the selector alive until it has left its parent.
    if (const Ref<SuperWeaponSelectLayer> selector = std::move(superWeaponSelector_)) selector->removeFromParent();
}
