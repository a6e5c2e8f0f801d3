// The two players that need no script. Each is asked once a frame.

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/WeaponBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "engine/Engine.h"
#include "host/Aim.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Probe.h"

using namespace engine;

namespace drive {
namespace {

// At 60 frames a second this gives the bot two and a half turns a second.
constexpr int kBotFramesPerShot = 24;
constexpr int kMonkeyFramesPerAct = 6;
// kKeyOK stands twice among the nine entries, so an even draw picks it two times in nine.
constexpr int kMonkeyKeys[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyOK, kKeyOK, kKeyLaser, kKeyShop, kKeyBack};
constexpr int kMonkeyFramesPerMood = 4 * Driver::kFramesPerSecond;
constexpr int kMonkeyFramesPerGift = 10 * Driver::kFramesPerSecond;
constexpr int kSecondsPerDay = 86400;

/// Something that takes a real player a long time to earn, so that the monkey reaches what lies behind it.
void giveGift(GameSceneBase& scene, unsigned choice) {
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    // Values 7 and 8 both land in the default, which makes it twice as likely as each numbered
    // case.
    switch (choice % 9) {
        case 0: player.addMoney(2000); break;
        case 1: player.setCoins(3); break;
        case 2: player.addGemNumber(25); break;
        case 3: player.addLaserNum(1); break;
        case 4: player.setTotalGain(player.getNextExp()); break;
        case 5:
            scene.getChestGameLayer()->addMinChest(0, visibleRect().center());
            scene.coinsAnimation(visibleRect().center());
            break;
        case 6:
            scene.pauseGameBG(visibleRect().center());
            scene.getChestGameLayer()->addChest();
            break;
        default: player.setNormalGain(1500 * scene.getOddsNumber()); break;
    }
}

// A level past the end of the table takes the last entry. So does a negative one, because the cast
// turns it into a huge number before std::min compares it.
float cannonRange() {
    const auto& ranges = GameSetting::sharedGameSetting()->bulletDistanceArray;
    const auto level = static_cast<std::size_t>(PlayerActorBase::sharedActor()->getCurWeaponLevel());
    return static_cast<float>(ranges[std::min(level, std::size(ranges) - 1)]);
}

}  // namespace

// Acts on one frame in 24. A waiting chest or button of the chest game goes before any fish, and
// without a fish in reach the turn passes unused.
void Driver::actAsBot() {
    GameSceneBase* scene = GameSceneBase::current();
    if (!scene || frame_ % kBotFramesPerShot != 0) return;
    if (const std::optional<Point> pixel = findChestMove()) return tap(pixel->x, pixel->y);

    const Rect sea = visibleRect();
    const bool isFight = scene->getGXSceneType() == kGXSceneFight;
    const std::optional<Point> fish = findThickestSchool(sea.bottom(), isFight ? sea.size.width : cannonRange());
    if (!fish) return;

    // The two-player game is played by tapping the fish itself, so its design point is first
    // turned into the frame pixels that tap takes. While that game is paused the turn is dropped.
    if (isFight) {
        const Point pixel = View::shared().designToFrame(*fish);
        if (!scene->getIsPause()) tap(pixel.x, pixel.y);
        return;
    }
    const Point cannon = sea.bottom();
    // The aim is worked out from the fish's offset to the cannon and has to be sent before the
    // fire event that uses it.
    activity_.sendPadEvent(kPadAim,
                           host::aimThrough(fish->x - cannon.x, fish->y - cannon.y, cannon.y, sea.size.width / 2));
    activity_.sendPadEvent(kPadFire);
}

void Driver::actAsMonkey() {
    const std::string place = describePlace();
    // Counted ahead of every return below, so each frame the monkey is asked adds one to exactly
    // one place.
    ++monkeyFrames_[place];

    // Redrawn every 240 frames. Three draws in four turn fishing on.
    if (frame_ % kMonkeyFramesPerMood == 0) isMonkeyFishing_ = monkey_() % 4 != 0;
    // Neither the bot nor a gift can get past these two states. sendRandomInput has branches that
    // return to the foreground and answer dialogs.
    if (activity_.isInBackground() || java_.getDialogs().count() > 0) return sendRandomInput();

    // Random input alone would soon leave the game for good, and hardly ever catch a fish.
    if (isMonkeyFishing_ && lastStage_ && place == "start menu") return startLastGame();
    GameSceneBase* scene = GameSceneBase::current();
    if (scene && !scene->getIsPause()) {
        // kFight stands in for the stage number here, so that the comparison with lastStage_ works
        // for both kinds of game. An empty lastStage_ equals no stage.
        const int stage = scene->getGXSceneType() == kGXSceneFight ? kFight : scene->getCurStage();
        if (stage != kFight && frame_ % kMonkeyFramesPerGift == 0) giveGift(*scene, monkey_());
        if (isMonkeyFishing_ && stage == lastStage_) return actAsBot();
    }
    sendRandomInput();
}

void Driver::sendRandomInput() {
    // The standard's distributions differ between libraries; the raw generator does not.
    const auto below = [this](std::size_t limit) { return static_cast<int>(monkey_() % limit); };
    // Five calls in six stop here, which leaves about ten acts a second.
    if (below(kMonkeyFramesPerAct) != 0) return;

    const int roll = below(1000);
    if (activity_.isInBackground()) {
        // The two ranges do not overlap: one return in ten loses the context, two in ten come a
        // day later, and the rest change nothing else.
        if (roll < 100) loseContext();
        if (roll >= 800) sandbox_.moveClock(kSecondsPerDay);
        activity_.enterForeground();
    } else if (java_.getDialogs().count() > 0 && roll < 500) {
        // Only rolls below 500 answer. Higher ones go on to the branches below, so input also
        // arrives while a dialog is open.
        answer(below(2));
    } else if (roll < 250) {
        activity_.sendPadEvent(kPadAim, below(91) - 45);
        activity_.sendPadEvent(kPadFire);
    } else if (roll < 400) {
        const int type = kPadNoDevice + below(kPadClick - kPadNoDevice + 1);
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open. Two draws in one call could swap x and y between compilers and spoil a seed's
        // repeatability.
        const int x = below(201) - 100;
        activity_.sendPadEvent(type, x, below(201) - 100);
    } else if (roll < 600) {
        activity_.pressRemoteKey(kMonkeyKeys[below(std::size(kMonkeyKeys))]);
    } else if (const std::vector<Button> buttons = findButtons(); roll < 880 && !buttons.empty()) {
        const Point centre = buttons[below(buttons.size())].box.center();
        tap(centre.x, centre.y);
    } else if (roll < 975) {
        // Besides rolls 880 to 974, those from 600 to 879 end here when there is no button to
        // press.
        const int x = below(java_.getDevice().width);
        tap(x, below(java_.getDevice().height));
    } else if (roll < 994) {
        activity_.pressDeviceBack();
    } else {
        activity_.enterBackground();
    }
    // Follows whichever act was sent, so an exit that it asked for does not stay pending.
    java_.cancelExit();
}

}  // namespace drive
