/*
 * Runs a two-player round: a touch goes to the seat on whose half it falls, waits in that seat's
 * queue and is fired from `update`. `initUI` must make the cannons and bars before `initData`,
 * which uses both. `initData` leaves the scene paused until `resumeGameFight`; from then on
 * `update` moves the round clock until `isRoundOver` ends the round. `addGameOverLayer` then shows
 * the verdicts and the panel, and `reBegainGame` leads back through `initData`. Coins and scores
 * live in each seat's player, and `showStanding` copies them to the bar.
 */
#include "Classes/Play/FightScene.h"

#include <cmath>

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "Classes/Play/KeypadLayer.h"
#include "Classes/Play/ScoreBarLayerFight.h"
#include "Classes/Weapons/WeaponManagerFight.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Hud/PauseMenuLayerBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "SharedClasses/Weapons/WeaponSpecialBase.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/CCResource.h"

using namespace engine;
using stage::Side;

namespace {

// Seat values also index `seats_` and the two-entry arrays below, so they must stay 0 and 1.
constexpr std::array kSeats{kSeatLeft, kSeatRight};
// A seat's gain must reach this for the ray; the bar's needle uses the same number as its full
// scale.
constexpr int kRayEnergy = 600;
/// The round's clock starts at the group interval and ends here.
constexpr float kRoundEnd = 206;
// The fight uses this stage's settings and fish, whatever stage `initWithDef` is given.
constexpr int kFishStage = 1;

// The verdicts lie above the pause menu's level, and the game-over panel above the verdicts.
enum ZOrder { kBlurZ = 0, kBarZ = 4, kDividerZ = 25, kPauseMenuZ = 110, kResultZ = 1001, kGameOverZ = 1002 };

PlayerActorBase& playerAt(ActorType seat) {
    return *PlayerActorBase::forSeat(seat);
}

ActorType rivalOf(ActorType seat) {
    return seat == kSeatLeft ? kSeatRight : kSeatLeft;
}

/// Turns whatever points up toward the middle of the screen, as the seat sees it.
float rotationOf(ActorType seat) {
    return seat == kSeatLeft ? 90 : 270;
}

/// The seat on whose half a point lies. The centre line is nobody's.
std::optional<ActorType> sideOf(Point point) {
    const float middle = visibleRect().midX();
    if (point.x == middle) return std::nullopt;
    return point.x < middle ? kSeatLeft : kSeatRight;
}

/// The same, with the zero point, which stands for no point at all, nobody's too.
std::optional<ActorType> seatUnder(Point point) {
    return point == Point{} ? std::nullopt : sideOf(point);
}

// The height is a fraction of the screen's: 2/3 on a screen 768 high gives 512.
Point entryAt(Side side, float partOfHeight) {
    return stage::fishEntry(side, visibleRect().size.height * partOfHeight);
}

}  // namespace

// ---- Setting up

FightScene::FightScene() {
    // Both settings live in shared objects, so they are made here, before `initWithDef` starts to
    // build the scene.
    PlayerActorBase::sharedActor()->setGameStart(kGameStartFight);
    CCannonType::sharedType()->setType(kShellOrdinary);
}

FightScene::~FightScene() {
    for (ActorType seat : kSeats) {
        if (seats_[seat].bar) seats_[seat].bar->stopEffect();
        PlayerActorBase* player = PlayerActorBase::forSeat(seat);
        // A player may already belong to another scene by now, so only a link that still points
        // here is cut.
        if (player && player->getScene() == this) player->setScene(nullptr);
    }
}

void FightScene::setCannonActorTL(WeaponManagerFight* manager) {
    seats_[kSeatLeft].weapons = manager;
}

void FightScene::setCannonActorTR(WeaponManagerFight* manager) {
    seats_[kSeatRight].weapons = manager;
}

bool FightScene::initWithDef(const std::string& definition, int stage) {
    // A failed base leaves no scene to add the keypad to, so nothing further is set up.
    if (!GameScene::initWithDef(definition, stage)) return false;
    GameSetting::sharedGameSetting()->loadData(kFishStage);
    KeypadLayer* keypad = KeypadLayer::create();
    keypad->setFightScene(this);
    getScene()->addChild(keypad);
    return true;
}

void FightScene::initUI() {
    initOtherLayer();
    initFishGroup();
    // Cannons and bars come before `initData`, which switches each seat's cannon and writes to its
    // bar without checking either for null.
    loadCannon();
    loadScoreLayer();
    initData();
    openShotQueue();

    Sprite* divider = hud::place(getScene(), hud::picture("ui_2p_014.png"), visibleRect().center(), kDividerZ);
    divider->setRotation(90);
    // Turned by 90 degrees, the picture's width runs along the screen's height: 384 wide on a
    // screen 768 high is scaled by 2. The lower bound of 1 prevents a division by zero for a
    // picture without width.
    divider->setScale(visibleRect().size.height / std::max(1.0f, divider->getContentSize().width));
}

void FightScene::initFishGroup() {
    constexpr float kClosingSecond = 190;
    GameScene::initFishGroup();
    // Set after the base's own setup, so that the fight's mark is the one that stays.
    wave_.mark = kClosingSecond;
    roundClock_ = wave_.groupInterval;
}

void FightScene::loadCannon() {
    // Listed in seat order, left then right, since the seat picks its entry. Both cannons stand 40
    // in from their edge.
    const std::array positions{visibleRect().left() + Point{40, 25}, visibleRect().right() - Point{40, 24}};
    for (ActorType seat : kSeats) {
        seats_[seat].weapons = makeRef<WeaponManagerFight>();
        seats_[seat].weapons->initWithDefaults(positions[seat], rotationOf(seat), this, seat);
    }
}

void FightScene::loadScoreLayer() {
    constexpr Size kCounterSize{21, 94.4f};
    const std::array counters{visibleRect().left() + Point{6, 104}, visibleRect().right() - Point{28, 207}};
    constexpr std::array<Rect, 2> kScoreAreas{{{-10, 70, 22, 113}, {996, 586, 28, 113}}};
    shotsFired_ = 0;
    for (ActorType seat : kSeats) {
        seats_[seat].bar = ScoreBarLayerFight::layer(this, seat, {counters[seat], kCounterSize}, kScoreAreas[seat]);
        seats_[seat].bar->setRotation(rotationOf(seat));
        getScene()->addChild(seats_[seat].bar, kBarZ);
    }
}

// Puts both seats and the clock at the start of a round. It serves the first round as well as
// every restart, which is why it sets the clock again after `initFishGroup` has done so.
void FightScene::initData() {
    for (ActorType seat : kSeats) {
        PlayerActorBase& player = playerAt(seat);
        player.reset();
        // A reset player counts as the single one, and would shoot on that player's free cannons.
        player.setActorType(seat);
        // These follow `reset`, so that the fight's own starting values are the ones that remain.
        player.setCoins(kStartCoins);
        player.loadPlayLevel();
        player.setPlayerFightScore(0);
        player.setNormalGain(0);
        player.setCurWeaponLevel(kWeaponFirstCannon);
        player.setScene(this);
        // Drops shots still waiting from the last round, which would otherwise be fired in the new
        // one.
        seats_[seat].shots.clear();
        seats_[seat].weapons->performCannonSwitch(kWeaponFirstCannon);
        showStanding(seat);
    }
    roundClock_ = wave_.groupInterval;
    wave_.groupTimer = wave_.groupInterval;
    wave_.isPrizeGroup = false;
    wave_.prizeTimer = 0;
    timeScale_ = 1;
    // The bars' count-down lets the round go.
    isPaused_ = true;
}

// ---- The frame

void FightScene::update(float dt) {
    // Without bars there is nothing to run yet, and `updateUI` would dereference a null one.
    if (!seats_[kSeatLeft].bar) return;
    // Comes before the pause check, so the bars and the players' own time go on during the
    // count-down, the pause menu and the result.
    updateUI(dt);
    if (getGameover() || isPaused_) return;
    if (isRoundOver()) {
        // Set before the layer is added: the next frame then returns above, and the layer is added
        // once.
        setGameover(true);
        addGameOverLayer();
        return;
    }

    roundClock_ += dt;
    for (ActorType seat : kSeats) {
        ShotQueue& shots = seats_[seat].shots;
        if (const std::optional<Point> target = shots.take()) shoot(seat, *target);
        shots.advance(dt, GameSetting::sharedGameSetting()->getShootInterval());
    }

    // The whole round is one many-fish phase, on the fight's own track.
    PlayerActorBase::sharedActor()->setManyFish(true);
    FishFactoryManager::shareFishFactoryManager()->setFishPathType(EFishPathType::Fight);
    updateAllSessions(dt);
}

// Ends the round when the clock runs out, when both seats are out of coins, or when one seat is
// beaten. A seat without coins is beaten only if it also has the lower score and its gain is below
// the normal coin count. With scores of 120 against 300 the first seat can lose at once; at 300
// each the round goes on while the rival has coins.
bool FightScene::isRoundOver() const {
    const auto isBroke = [](ActorType seat) { return playerAt(seat).getCoins() <= 0; };
    const auto isBeaten = [&](ActorType seat) {
        return isBroke(seat) && playerAt(seat).getPlayerFightScore() < playerAt(rivalOf(seat)).getPlayerFightScore() &&
               playerAt(seat).getNormalGain() < GameSetting::sharedGameSetting()->getNormalCoinCount();
    };
    return roundClock_ >= kRoundEnd || (isBroke(kSeatLeft) && isBroke(kSeatRight)) || isBeaten(kSeatLeft) ||
           isBeaten(kSeatRight);
}

void FightScene::updateUI(float dt) {
    constexpr float kEmptyAngle = -60;
    for (ActorType seat : kSeats) {
        PlayerActorBase& player = playerAt(seat);
        ScoreBarLayerFight& bar = *seats_[seat].bar;
        player.updateTime(dt);
        // Rounded down to whole seconds: at clock 100.5 the bar shows 105. After the end it keeps
        // the 0 that `addGameOverLayer` wrote.
        if (!getGameover()) bar.setDownTime(static_cast<int>(std::floor(kRoundEnd - roundClock_)));
        // Asked for again in each frame while the gain stays at 600 or more; `cancelChange` sets
        // the gain back to 0.
        if (player.getNormalGain() >= kRayEnergy) seats_[seat].weapons->changeToSpecialWeapon(kWeaponRay);

        // The empty position is 60 degrees short of the seat's own rotation: 30 for the left seat
        // and 210 for the right.
        bar.setLightValue(stage::needleAngle(player.getNormalGain(), kRayEnergy, rotationOf(seat) + kEmptyAngle));
        bar.getLightBlood()->setRotation(bar.getLightValue());
    }
}

// ---- Shots and catches

void FightScene::controlNewPosition(GXControl*, const Point& position) {
    // Only remembers the point as the start for `controlDPad`; the shots come from
    // `controlNewPositions`.
    lastFirePoint_ = position;
}

void FightScene::controlNewPositions(GXControl*, const std::vector<std::string>& positions) {
    if (isPaused_ || getGameover()) return;
    // With the menus hidden, a touch only brings them back and fires nothing.
    if (!areMenusShown_) {
        showAllMenu();
        return;
    }
    // The last touch of each side wins, even a touch at the zero point, which then stands for none.
    std::array<Point, 2> lastTouches{};
    for (const std::string& text : positions) {
        const Point target = pointFromString(text);
        // A touch exactly on the centre line belongs to no seat and is dropped.
        if (const std::optional<ActorType> seat = sideOf(target)) lastTouches[*seat] = target;
    }
    for (ActorType seat : {kSeatLeft, kSeatRight}) {
        if (lastTouches[seat] != Point{}) seats_[seat].shots.request(lastTouches[seat]);
    }
}

void FightScene::controlDPad(GXControl*, const Point& delta) {
    if (isPaused_) return;
    // The point moves even when no seat is under it, so it can cross the centre line and go on to
    // aim the other cannon.
    lastFirePoint_ += delta;
    if (const std::optional<ActorType> seat = seatUnder(lastFirePoint_)) {
        seats_[*seat].weapons->updateWeaponDirection(lastFirePoint_);
    }
}

// Fires at once, past the shot queues and their interval, though each seat must still be able to
// send its weapon.
void FightScene::shootBulletTo(Point target) {
    ShootBulletA(target);
    ShootBulletB(target);
}

void FightScene::shoot(ActorType seat, Point target) {
    // A refused shot is neither counted nor kept for later, as `update` has already taken it from
    // the queue.
    if (!playerAt(seat).canSendWeapon()) return;
    seats_[seat].weapons->shootTo(target, seat);
    ++shotsFired_;
    showStanding(seat);
}

// A catch raises coins and score alike: from 500 coins and a score of 0, a catch of 30 gives 530
// and 30.
void FightScene::addPoint(ActorType seat, int coins) {
    PlayerActorBase& player = playerAt(seat);
    player.setCoins(player.getCoins() + coins);
    player.setPlayerFightScore(player.getPlayerFightScore() + coins);
    showStanding(seat);
}

void FightScene::showStanding(ActorType seat) {
    seats_[seat].bar->setBullet(playerAt(seat).getCoins());
    seats_[seat].bar->setScoreFight(playerAt(seat).getPlayerFightScore());
}

void FightScene::cancelChange(int actorType) {
    // Any other number is ignored, since it would not name a seat of this scene.
    if (actorType == kSeatLeft || actorType == kSeatRight) playerAt(static_cast<ActorType>(actorType)).setNormalGain(0);
}

// ---- Pausing

void FightScene::showBlur() {
    // Removes the earlier blur first, so that pausing and then ending a round don't stack two.
    removeFromParentAndCleanup(getblurBackgroundLayer());
    Sprite* blur = hud::place(getScene(), hud::picture("bgblur01_01.png"), visibleRect().center(), kBlurZ);
    // Each axis has its own scale, so the picture fills the screen whatever its proportions.
    blur->setScaleX(visibleRect().size.width / std::max(1.0f, blur->getContentSize().width));
    blur->setScaleY(visibleRect().size.height / std::max(1.0f, blur->getContentSize().height));
    blur->setOpacity(0);
    blur->runAction(act::fadeIn(0.6f));
    setblurBackgroundLayer(blur);
}

void FightScene::setWeaponsPaused(bool paused) {
    for (Seat& seat : seats_) {
        seat.weapons->setWeaponButtonEnable(!paused);
        if (paused) {
            seat.weapons->getCurrentWeapon()->pause();
        } else {
            seat.weapons->getCurrentWeapon()->resume();
        }
    }
}

void FightScene::pauseGame() {
    // The count-down also holds `isPaused_`, so the pause menu can't be opened until it has let
    // the round go.
    if (isPaused_ || getGameover()) return;
    isPaused_ = true;
    getScene()->removeChildByTag(kRootTagPauseMenu);
    setWeaponsPaused(true);
    showBlur();

    hud::loadSheet("UI_GameMenuText.plist");
    auto* menu =
        CCBReader::nodeGraphFromFile<PauseMenuLayerBase>(CCResource::getNameWithLang("GUI_FightPauseMenu.ccb"));
    if (menu) menu->setDelegate(this);
    getScene()->addChild(menu, kPauseMenuZ, kRootTagPauseMenu);
    for (Seat& seat : seats_) {
        seat.bar->setIsPause(false);
    }
}

void FightScene::resumeGameFight() {
    // Does nothing in a round that is already running, so the weapons are not resumed twice.
    if (!isPaused_) return;
    isPaused_ = false;
    setWeaponsPaused(false);
}

void FightScene::resumeGame() {
    resumeGameFight();
    GameScene::resumeGame();
}

// ---- The end of a round

void FightScene::addGameOverLayer() {
    constexpr float kResultTime = 5;
    PlayerActorBase* host = PlayerActorBase::sharedActor();
    host->setGameCount(host->getGameCount() + 1);
    for (Seat& seat : seats_) {
        seat.bar->setDownTime(0);
    }
    playEffect("music_win_01.ogg");
    showBlur();
    showResult();
    // Clears the actors here, which is why `reBegainGame`, called from the panel, needn't do so
    // while `restartGame` must.
    removeAllActor();

    hud::loadSheet("UI_GameMenuText.plist");
    gameOverPanel_ = CCBReader::nodeGraphFromFile(CCResource::getNameWithLang("GUI_GameOver.ccb"));
    if (!gameOverPanel_) return;
    gameOverPanel_->setVisible(false);
    // The verdicts flash three times for 1.6 seconds, 4.8 in all, so the panel appears just after
    // they are gone.
    gameOverPanel_->runAction(act::sequence(act::delay(kResultTime), act::show()));
    getScene()->addChild(gameOverPanel_, kGameOverZ);
    liftHandAbove(kGameOverZ);
}

void FightScene::showResult() {
    constexpr Point kFromCentre{180, 0};
    const Action flash = act::repeat(act::sequence(act::fadeIn(0.8f), act::fadeOut(0.8f)), 3);
    const int leftsLead = playerAt(kSeatLeft).compare(&playerAt(kSeatRight));
    for (ActorType seat : kSeats) {
        const bool isLeft = seat == kSeatLeft;
        // A lead of 0 makes this false for both seats, so a draw shows the same picture twice.
        const bool hasWon = isLeft ? leftsLead > 0 : leftsLead < 0;
        Sprite* verdict = hud::place(getScene(), hud::picture(hasWon ? "ui_2p_002.png" : "ui_2p_003.png"),
                                     visibleRect().center() + (isLeft ? -kFromCentre : kFromCentre), kResultZ);
        verdict->setRotation(isLeft ? 0 : 180);
        verdict->setOpacity(0);
        verdict->runAction(act::sequence(flash, act::removeSelf()));
    }
}

void FightScene::removeRainbows() {
    for (Seat& seat : seats_) {
        // A ray can be the weapon in use or the one being changed to, so both are looked at. The
        // cast gives null for other weapons and for a null pointer, and those are skipped.
        for (WeaponBase* weapon : {seat.weapons->getCurrentWeapon(), seat.weapons->getChangeToWeapon()}) {
            if (auto* ray = dynamic_cast<WeaponSpecialBase*>(weapon)) ray->removeRainbow();
        }
    }
}

void FightScene::reBegainGame(Object*) {
    // Done before `resetData` switches and resets the cannons, while the old round's weapons can
    // still be reached.
    removeRainbows();
    removeFromParentAndCleanup(gameOverPanel_);
    gameOverPanel_.reset();
    resetData();
}

void FightScene::restartGame() {
    removeAllActor();
    reBegainGame();
}

void FightScene::resetData() {
    constexpr int kRoundBannerTag = 800;
    // Leaves the scene paused, and the count-down restarted below ends that pause. The game-over
    // mark has to be cleared as well, or `update` would keep returning early.
    initData();
    setGameover(false);
    for (Seat& seat : seats_) {
        seat.weapons->resetWeapon();
        seat.bar->reCountDown();
    }
    getScene()->removeChildByTag(kRoundBannerTag);
    getScene()->removeChildByTag(kRootTagPauseMenu);
    fadeOutBlur();
}

void FightScene::backToMenu(Object* sender) {
    for (Seat& seat : seats_) {
        // Silences the bars before the base leaves the scene.
        seat.bar->stopEffect();
    }
    GameScene::backToMenu(sender);
}

// ---- Ordinary fish groups, which the fight's track has replaced in this edition

void FightScene::addFishGroup() {
    addFishGroup(entryAt(Side::kRight, 2.0f / 3), 0.5f);
}

void FightScene::addFishGroup(Point origin, float lastDelay) {
    wave_.groupTimer = 0;
    ActorFactoryBase::loadStatus();
    addFishAtPosition(origin);
    scheduleOnce(&FightScene::addSec, 0.2f);
    scheduleOnce(&FightScene::addThird, 0.3f);
    scheduleOnce(&FightScene::addForth, 0.4f);
    scheduleOnce(&FightScene::addFifth, 0.5f);
    scheduleOnce(&FightScene::addSixth, lastDelay);
}

void FightScene::addFishAtPosition(Point origin) {
    // The group object is shared, so the start point is set anew before each group is created.
    FishGroup::shareFishGroup()->setInitPoint(origin);
    FishGroup::shareFishGroup()->createFishGroup(kFishStage);
}

void FightScene::addSec(float) {
    addFishAtPosition(entryAt(Side::kRight, 1.0f / 3));
}

void FightScene::addThird(float) {
    addFishAtPosition(entryAt(Side::kLeft, 2.0f / 3));
}

void FightScene::addForth(float) {
    addFishAtPosition(entryAt(Side::kLeft, 1.0f / 3));
}

void FightScene::addFifth(float) {
    addFishAtPosition(entryAt(Side::kRight, 0.5f));
}

void FightScene::addSixth(float) {
    addFishAtPosition(entryAt(Side::kLeft, 0.5f));
}
