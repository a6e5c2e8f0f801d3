// Building the HUD, and the manager's work for the weapons. Its banners and popups have sources of their own.

#include "SharedClasses/Hud/GameSceneUIMgr.h"

#include "Classes/Hud/CPlayerBackpack.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Play/GameBackgroundLayer.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/GameSceneTipLayer.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/SuperWeaponHud.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// Orders the children of the scene root, while UiZOrder orders those of the UI layer, so values of
// the two can't be compared. kDropZ follows on as 110: drops pass over the weapon button but under
// the chest game.
enum RootZOrder { kBackgroundZ = -1, kUserInfoZ = 10, kChangeWeaponZ = 109, kDropZ, kChestZ = 400, kTipZ = 2000 };
enum UiZOrder { kCompactInfoZ = 2, kScoreBarZ = 4, kBackpackZ };
enum Tag { kBackgroundTag = 127, kTipLayerTag, kDropLayerTag = 216 };

// Dereferenced without a test, so whatever uses it may run only while a play scene exists.
GameSceneBase& scene() {
    return *GameSceneBase::shareGameSceneBase();
}

PlayerActorBase& player() {
    return *PlayerActorBase::sharedActor();
}

// Depends on the current odds, so the same energy may fill the gauge at one setting and not at
// another.
int fullGauge() {
    return stage::fullEnergy(scene().getOddsNumber());
}

// Clears the player's gauge and the stored copy together, so that the old energy can't come back
// from storage.
void emptyGauge() {
    player().updateNormalGain(0);
    wrapper::setIntegerForKey(kKeyEnergyBeforeWeapon, 0);
}

}  // namespace

GameSceneUIMgr* GameSceneUIMgr::shareGameSceneUIMgr() {
    // Null while no play scene exists, so callers must test the result.
    const GameSceneBase* owner = GameSceneBase::shareGameSceneBase();
    return owner ? owner->getSceneUIMgr() : nullptr;
}

void GameSceneUIMgr::initWithCurStage(int stage) {
    // Set first, because initBgLayer picks the background by it.
    curStage_ = stage;
    initBgLayer();
    initTipLayer();
}

void GameSceneUIMgr::initBgLayer() {
    backgroundLayer_ = GameBackgroundLayer::nodeWith(curStage_);
    scene().getScene()->addChild(backgroundLayer_, kBackgroundZ, kBackgroundTag);
}

void GameSceneUIMgr::initTipLayer() {
    tipLayer_ = make<GameSceneTipLayer>();
    scene().getScene()->addChild(tipLayer_, kTipZ, kTipLayerTag);
}

void GameSceneUIMgr::loadScoreLayer() {
    scoreBar_ = CCBReader::nodeGraphFromFile<ScoreBarLayer>(CCResource::getNameWithLang("GUI_GameScoreBar.ccb"));
    // Without a score bar there is no backpack either, which is why later code tests both members
    // before using them.
    if (!scoreBar_) return;
    scoreBar_->setDelegate(&scene());
    hud::place(scene().getUILayer(), scoreBar_.get(), {}, kScoreBarZ);
    scoreBar_->setBullet(player().getCoins());

    stage::forgetLaserInUse();

    playerBackpack_ = make<CPlayerBackpack>();
    scene().getUILayer()->addChild(playerBackpack_, kBackpackZ);
}

void GameSceneUIMgr::loadUserInfoLayer() {
    userInfoLayer_ =
        CCBReader::nodeGraphFromFile<UserInfoLayerBase>(CCResource::getNameWithLang("GUI_GameUserInfo.ccb"));
    if (hud::place(scene().getScene(), userInfoLayer_.get(), {}, kUserInfoZ)) userInfoLayer_->setDelegate(&scene());
}

void GameSceneUIMgr::loadCompactUserInfoLayer() {
    static constexpr PerResolution<float> kDrop{80, 150, 130, 80, 160};
    constexpr float kOffScreen = -360;

    compactUserInfo_ = make<CompactUserInfo>();
    compactUserInfo_->loadUI();
    // Starts 360 points left of the visible area, so the panel is out of sight until something
    // moves it in.
    hud::place(scene().getUILayer(), compactUserInfo_.get(), visibleRect().leftTop() + Point(kOffScreen, -kDrop.get()),
               kCompactInfoZ);
}

void GameSceneUIMgr::initChestGameLayer() {
    chestGameLayer_ = ChestGameLayer::create();
    chestGameLayer_->initLayer(&scene());
    scene().getScene()->addChild(chestGameLayer_, kChestZ);
}

void GameSceneUIMgr::initDropLayer() {
    // The register is shared by the whole process, so the manager keeps no reference of its own to
    // it.
    scene().getScene()->addChild(DropItemRegisterLayer::shareRegister(), kDropZ, kDropLayerTag);
}

// The item gets no picture, only a touch area of 80 by 50 around the point. The second parameter
// is not used.
void GameSceneUIMgr::addChangeWeaponMenu(Point point, Point) {
    MenuItem* item = MenuItem::create(callback(this, &GameSceneUIMgr::changeWeapon));
    item->setContentSize({80, 50});
    item->setPosition(point);
    menus::addMenu(scene().getScene(), {item}, kChangeWeaponZ);
}

void GameSceneUIMgr::changeWeapon(Node*) {
    menus::playButtonSound();
    player().changeWeapon();
}

void GameSceneUIMgr::showNextWaveTip(int kind) {
    // Null until initTipLayer has run.
    if (tipLayer_) tipLayer_->showFishSessionTip(kind);
}

void GameSceneUIMgr::showUserCenterRegisterTipWithDelay(float seconds) {
    if (tipLayer_) tipLayer_->showUserCenterRegisterTipWithDelay(seconds);
}

void GameSceneUIMgr::removefingerTipSprite(Node* node) {
    GameSceneBase::removeSprite(node);
}

Action GameSceneUIMgr::focusAction() {
    return hud::focusAction();
}

Action GameSceneUIMgr::fingerAction() {
    return hud::fingerAction();
}

void GameSceneUIMgr::updateSupperWeaponUI() {
    // A boss battle leaves gauge and bank as they are, and without a score bar there is nothing to
    // show them on.
    if (scene().getIsBossBattle() || !scoreBar_) return;

    int banked = wrapper::getIntegerForKey(kKeyBankedWeapons);
    // With a full bank the gauge is emptied on every call, so energy can't build up, and only a
    // requested laser can then make a weapon due.
    if (banked >= kFullBank) emptyGauge();
    // Works with the number from before any banking below, so the rainbow for a bank that fills up
    // now appears on the next call.
    updateRainbow(banked);

    const bool laserRequested = wrapper::getIntegerForKey(kKeyLaserUse) == kLaserRequested;
    // A requested laser counts as due whatever the gauge holds.
    const bool due = laserRequested || player().getNormalGain() >= fullGauge();
    // The gauge may still be full on the next frame, so a cannon already changing to a special
    // weapon must not set off another.
    if (due && !scene().getCannonActor()->getIsChangeToSpecialWeapon()) {
        // Banking needs both the purchase and room in the bank. Otherwise the weapon comes in at
        // once, as it also does when a laser is requested with a full bank.
        if (wrapper::getBooleanForKey(kKeyWeaponSaveBought) && banked < kFullBank) {
            banked = bankSuperWeapon(banked);
        } else {
            scoreBar_->superWeaponChanged();
            hud::bringInSuperWeapon(scene());
        }
        // Marks the request as served; left as it was, it would make another weapon due on a later
        // frame.
        if (laserRequested) wrapper::setIntegerForKey(kKeyLaserUse, kLaserBroughtIn);
        wrapper::FlurryAPI::logEvent(hud::text("SaveSuperWeaponOnce"));
    }
    scoreBar_->setSupperWeaponNum(banked);
}

void GameSceneUIMgr::updateRainbow(int banked) {
    static constexpr PerResolution<Point> kPosition{{{240, 48}, {503, 66}, {480, 98}, {284, 48}, {646, 97}}};
    static constexpr PerResolution<bool> kAboveVisibleBottom{false, false, true, false, true};

    const bool wanted = banked >= kFullBank;
    // Called every frame, so it goes on only when the bank has just become full or has just
    // stopped being so.
    if (wanted == scene().getbThisRainBowInited()) return;
    scene().setbThisRainBowInited(wanted);
    // Taken out in both cases: to end the rainbow, or to make sure that a new one isn't added on
    // top of an old one.
    scene().getMiddleLayer()->removeChildByTag(kFullBankRainbowTag);
    if (!wanted) return;

    // Two of the sets measure the height from the visible bottom: with minY at 32, the third set's
    // 98 becomes 130.
    const Point position = kPosition.get() + Point(0, kAboveVisibleBottom.get() ? visibleRect().minY() : 0);
    hud::place(scene().getMiddleLayer(), hud::rainbow(), position, 3, kFullBankRainbowTag);
}

// Expects a bank that still has room and returns the new number, which the caller shows on the
// score bar.
int GameSceneUIMgr::bankSuperWeapon(int banked) {
    if (banked == 0 && hud::showSuperWeaponTip(scene(), hud::SuperWeaponTip::FirstUse)) fingerTipSprite();

    ++banked;
    wrapper::setIntegerForKey(kKeyBankedWeapons, banked);
    // Stored as energy at the current odds: three weapons with a full gauge of 500 are kept as
    // 1500.
    wrapper::setIntegerForKey(kKeyBankedEnergy, banked * fullGauge());
    scoreBar_->getpSupperWeaponAnimation()->setVisible(true);
    emptyGauge();

    // The caller never comes here with a full bank, so this is reached once each time the bank
    // fills up.
    if (banked == kFullBank) {
        if (hud::showSuperWeaponTip(scene(), hud::SuperWeaponTip::Full)) fingerTipSprite();
        wrapper::FlurryAPI::logEventAdditional(hud::text("SuperWeaponFull"));
    }
    return banked;
}

void GameSceneUIMgr::switchFirecracker() {
    if (player().getFirecrackerNumber() < 1) return;
    DRFreeWeaponController::shareDRFreeWeaponController()->leaveFreeWeapon();
    loadShell(kShellFirecracker);
    wrapper::FlurryAPI::logEventAdditional(hud::text("ClickEquipmentFirecracker"));
}

void GameSceneUIMgr::switchNormalWeapon() {
    // Only a super weapon has to be put away; a cannon of an ordinary level stays.
    if (isSuperWeaponLevel(scene().getCannonActor()->getCurrentWeaponLevel())) hud::putSuperWeaponAway(scene());
    // Read before loadShell overwrites it, so that restoreWeapon can bring it back. Another call
    // before the restore replaces the saved type with the one in use by then.
    savedShellType_ = CCannonType::sharedType()->getType(false);
    loadShell(kShellOrdinary);
}

void GameSceneUIMgr::restoreWeapon() {
    // Without an earlier switchNormalWeapon this loads ordinary shells, the member's starting
    // value.
    loadShell(savedShellType_);
}

void GameSceneUIMgr::loadShell(ShellType shell) {
    // The type is set before the backpack is told to change its button, and it is set even when
    // there is no backpack.
    CCannonType::sharedType()->setType(shell);
    if (playerBackpack_) playerBackpack_->changeSwitchButton();
}

// This setter and those below stand here because the manager's header only declares the layer
// classes, while this source includes their definitions.
void GameSceneUIMgr::setChestGameLayer(ChestGameLayer* layer) {
    chestGameLayer_ = layer;
}

void GameSceneUIMgr::setCompactUserInfo(CompactUserInfo* panel) {
    compactUserInfo_ = panel;
}

void GameSceneUIMgr::setscoreBar(ScoreBarLayer* bar) {
    scoreBar_ = bar;
}

void GameSceneUIMgr::setuserInfoLayer(UserInfoLayerBase* panel) {
    userInfoLayer_ = panel;
}

void GameSceneUIMgr::setbackgroundLayer(GameBackgroundLayer* layer) {
    backgroundLayer_ = layer;
}

void GameSceneUIMgr::setPlayerBackpack(CPlayerBackpack* backpack) {
    playerBackpack_ = backpack;
}
