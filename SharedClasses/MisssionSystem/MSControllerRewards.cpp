// The gifts of a mission, and their flights to the HUD.

#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRFreeWeaponModel.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"

using namespace engine;
using menus::perSet;

namespace {

// These codes arrive in a mission's reward list. addGift turns one into a credit and a flight, and
// getMissionBonus turns one into an icon, so a new code needs a case in both. A code that neither
// switch knows grants nothing, yet still gets the coin icon.
enum GiftCode {
    kGiftCoins = 41001,
    kGiftExperience = 41002,
    kGiftEnergy = 41003,
    kGiftGem = 41004,
    kGiftStrengthen = 42001,
    kGiftToxicFog = 42002,
    kGiftFirecracker = 42003,
    kGiftLaser = 43001,
    kGiftFreeShots = 44000,  ///< Plus a cannon level.
    kGiftCopperChest = 45001,
    kGiftSilverChest = 45002,
    kGiftGoldChest = 45003,
    kGiftNothing = 46001,
};

constexpr float kFlightSeconds = 1;
constexpr int kFlightZOrder = 100;
constexpr int kFlightTag = 1010;
constexpr int kCoinZOrder = 4;

constexpr auto kItemStart = perSet<Point>({75, 75}, {150, 150}, {150, 150});
/// The height from which the gifts of the reward dialog set out.
constexpr auto kDialogHeight = perSet<float>(160, 320, 320);
constexpr PerResolution<Point> kLaserButton{{{390, 14}, {740, 23}, {780, 50}, {433, 14}, {940, 23}}};
constexpr PerResolution<Point> kShellButton{{{359, 14}, {686, 23}, {720, 50}, {403, 14}, {886, 23}}};

// Free shots use a range of codes: the base plus the cannon level. 44003 gives level 3, while
// 43001 gives -999 and is turned down. Callers rely on this test before they subtract the base
// themselves.
bool isFreeShots(int code) {
    const int level = code - kGiftFreeShots;
    return level >= kWeaponFirstCannon && level <= kWeaponLastCannon;
}

Sprite* icon(const std::string& name, float scale = 1) {
    Sprite* sprite = hud::picture(name);
    sprite->setScale(scale);
    return sprite;
}

}  // namespace

// Grants the rewards of the current mission, records it as completed, shows the result and then
// clears the running data. The testing flag goes first, even when there is no mission, because the
// task clock stands still while it is set. The local reference keeps the mission readable after
// the clearing, when its goal is still needed for the log.
void MSController::getGift(int kind) {
    isTesting_ = false;
    const Ref<MissionModel> mission = getCurrentMission();
    if (!mission) return;
    int lastCount = 0;
    for (const MissionModel::Reward& reward : mission->rewards) {
        // A code of 0 ends the list, so entries after it are ignored. With (41001, 500), (42001,
        // 2), (0, 0), two gifts are granted and lastCount ends as 2, the figure handed to
        // showTaskComplete.
        if (reward.code == 0) break;
        addGift(reward.code, reward.count, kind);
        lastCount = reward.count;
    }
    MSMissionExtractingManager::getInstance()->completMission(mission);
    // The layer only displays the result. Without one the gifts and the completion still count.
    if (kind == kNormalMission && layer_) {
        layer_->setCurrentMission(mission);
        layer_->showTaskComplete(lastCount);
    }
    playEffect("sound_normal_mission_success.mp3");
    missionDataClear();
    const MissionModel::Goal goal = mission->getGoal();
    logFlurryEvent(kind, mission->isSpecial() && goal.kind == REWARD_TYPE::Fish && goal.target == kBossMissionTarget);
}

// A normal mission logs one event with its count in the name, such as "NTask3 Done". Any other
// kind logs "STask Done", and a boss mission adds a second event to it. getGift calls this after
// completMission, so the count is the one that stands at that point.
void MSController::logFlurryEvent(int kind, bool bossMission) const {
    if (kind == kNormalMission) {
        wrapper::FlurryAPI::logEvent(format("NTask%d Done", MSDataManager::getMissionCount(kNormalMission)));
        return;
    }
    wrapper::FlurryAPI::logEvent("STask Done");
    if (bossMission) wrapper::FlurryAPI::logEvent("STask1 Done");
}

// Credits the player first and starts the flight second, so a gift still counts when there is no
// layer to animate it on. The gem is the exception, as its drop does the granting. Energy and
// firecrackers are credited without a flight. The kind only decides where a flight sets out.
void MSController::addGift(int code, int count, int kind) {
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    switch (code) {
        case kGiftCoins:
            player.addMoney(count);
            playGoldAnimation(count, kind);
            break;
        case kGiftExperience:
            player.setTotalGain(player.getTotalGain() + count);
            playBookAnimation(kind);
            break;
        case kGiftEnergy: player.setNormalGain(player.getNormalGain() + count); break;
        case kGiftGem: playGemAnimation(kind); break;
        case kGiftStrengthen:
            player.addStrengThenNumber(count);
            playItemAnimation("weapon_qianghua.png", 1, kShellButton.get(), kind);
            break;
        case kGiftToxicFog:
            player.addToxicFogNumber(count);
            playItemAnimation("actor_bullet2_06.png", 1, kShellButton.get(), kind);
            break;
        case kGiftFirecracker: player.addFirecrackerNumber(count); break;
        case kGiftLaser:
            player.addLaserNum(count);
            playItemAnimation("button_prop_Laser.png", 0.6f, kLaserButton.get(), kind);
            break;
        // The three chest codes act alike here: the metal shows only in the icon that
        // getMissionBonus picks. They need a play scene with a chest layer, since that layer takes
        // the chest.
        case kGiftCopperChest:
        case kGiftSilverChest:
        case kGiftGoldChest:
            if (GameSceneBase* scene = playScene(); scene && scene->getChestGameLayer()) {
                scene->pauseGameBG(visibleRect().center());
                scene->getChestGameLayer()->addChest();
            }
            break;
        // Free shots cannot be case labels because their codes span a range. What fails this test
        // too is ignored.
        default:
            if (isFreeShots(code)) grantFreeShots(code, count);
    }
}

// The count goes to one cannon level. For code 44005 and 10 shots, a player who holds cannon 3
// gets them on level 3, and one who holds a super weapon gets them on level 5. Both changes to
// that level come before the save, and the player checks for a free weapon last, once the new data
// is in place.
void MSController::grantFreeShots(int code, int count) {
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    // A super weapon cannot have free shots, so then they go to the cannon that the gift shows.
    const int held = player.getCurWeaponLevel();
    const int level = isSuperWeaponLevel(held) ? code - kGiftFreeShots : held;
    DRFreeWeaponController* freeCannons = DRFreeWeaponController::shareDRFreeWeaponController();
    freeCannons->setFreeWeaponData(level, count);
    DRFreeWeaponModel::shareDRFreeWeaponModel()->setSavedCount(level, 0);
    freeCannons->SaveFreeWeaponDBData();
    player.checkFreeWeapon();
}

// The icon can differ from the picture that flies: toxic fog has one picture here and another in
// addGift. Experience and energy share a picture and differ in scale.
Sprite* MSController::getMissionBonus(int code) const {
    if (isFreeShots(code)) {
        // The cannon pictures are in their own sheet, which has to be loaded before the name is
        // looked up. Level 3 gives "actor_cannon1_31.png": the level, then a fixed 1.
        hud::loadSheet("cannon.plist");
        return icon(format("actor_cannon1_%d1.png", code - kGiftFreeShots));
    }
    switch (code) {
        case kGiftExperience: return icon("EXP.png", 0.5f);
        case kGiftEnergy: return icon("EXP.png");
        case kGiftGem: return icon("baoshi_jiesuo.png", 0.6f);
        case kGiftStrengthen:
        case kGiftNothing: return icon("weapon_qianghua.png");
        case kGiftToxicFog: return icon("weapon_miwu.png");
        case kGiftFirecracker: return icon("firecracker.png");
        case kGiftLaser: return icon("button_prop_Laser.png");
        case kGiftCopperChest: return icon("jiangli_tongbox.png");
        case kGiftSilverChest: return icon("jiangli_yinbox.png");
        case kGiftGoldChest: return icon("jiangli_jinbox.png");
        default: return icon("ui_shop_jinbi_1.png");
    }
}

// Only a show, as addGift has already added the money. The coins start in a row and meet at the
// coin counter: with a step of 18, the third one starts 36 to the right of the first. Normal
// missions start at a fixed point, other kinds at the middle of the screen.
void MSController::playGoldAnimation(int coins, int kind) {
    static constexpr auto kStart = perSet<Point>({90, 75}, {180, 150}, {180, 150});
    static constexpr PerResolution<float> kStep{10, 18, 20, 10, 20};

    if (!layer_) return;
    const Point first = kind == kNormalMission ? kStart.get() : Point{visibleRect().midX(), kDialogHeight.get()};
    const Point target = hud::coinCounterPosition();
    const int shown = hud::flyingCoinCount(coins);
    for (int i = 0; i < shown; ++i) {
        const Point start = layer_->getPosition() + first + Point{static_cast<float>(i) * kStep.get(), 0};
        Sprite* coin = hud::flyingCoin(start, target);
        layer_->addChild(coin, kCoinZOrder, MSMissionLayer::kGoldTag);
        coin->runAction(
            act::sequence(act::moveTo(kFlightSeconds, target), act::call(this, &MSController::deleteGoldAnimation)));
    }
}

// Removes just the coin that arrived. Unlike deleteAnimation, it leaves the chest light, icon and
// label alone.
void MSController::deleteGoldAnimation(Node* coin) {
    coin->removeFromParent();
}

// The bar positions are offsets from the top-left corner, so their y is negative. With that corner
// at (0, 320), an offset of (319, -12) ends the flight at (319, 308). A showing advertisement
// selects the second table.
void MSController::playBookAnimation(int kind) {
    static constexpr PerResolution<Point> kStart{{{70, 90}, {135, 190}, {135, 180}, {70, 90}, {135, 190}}};
    // From the top-left corner, to the experience bar of the full panel and of the compact one.
    static constexpr PerResolution<Point> kBar{{{319, -12}, {630, -16}, {690, -40}, {359, -12}, {796, -16}}};
    static constexpr PerResolution<Point> kBarUnderAd{{{117, -54}, {195, -129}, {716, -48}, {117, -54}, {630, -16}}};

    GameSceneBase* scene = playScene();
    if (!scene) return;
    const Point start = kind == kNormalMission ? kStart.get() : Point{visibleRect().midX() + 5, kDialogHeight.get()};
    const Point bar = (scene->getIsShowingAd() ? kBarUnderAd : kBar).get();
    flyOnChestLayer(hud::flyingBook(start, bar), start, visibleRect().leftTop() + bar);
}

// The start height is the same for each kind of mission; only x moves to the middle for those that
// are not normal. The target is used as it stands, with no corner added.
void MSController::playItemAnimation(const std::string& picture, float scale, Point target, int kind) {
    const Point start = kind == kNormalMission ? kItemStart.get() : Point{visibleRect().midX(), kItemStart.get().y};
    flyOnChestLayer(icon(picture, scale), start, target);
}

void MSController::playGemAnimation(int kind) {
    // The drop grants the gem when it arrives.
    const Point start = kind == kNormalMission ? kItemStart.get() : Point{visibleRect().midX(), kDialogHeight.get()};
    DropItemManage::dropTrigger({DropItemRegisterLayer::shareRegister(), &DropItemRegisterLayer::dropGem, {start}});
}

// Shared end of the book and item flights. Returning early costs only the animation, because
// addGift has credited the gift by then. Once placed, the sprite stays on the chest layer until
// deleteAnimation takes it off at the end of its move.
void MSController::flyOnChestLayer(Sprite* sprite, Point start, Point target) {
    GameSceneBase* scene = playScene();
    if (!scene || !scene->getChestGameLayer()) return;
    hud::place(scene->getChestGameLayer(), sprite, start, kFlightZOrder, kFlightTag);
    sprite->runAction(
        act::sequence(act::moveTo(kFlightSeconds, target), act::call(this, &MSController::deleteAnimation)));
}

// Runs once for each gift that arrives, and several can be in flight together. The first to arrive
// takes the light, icon and label with it; later ones find those members empty and remove only
// themselves.
void MSController::deleteAnimation(Node* gift) {
    for (Ref<Node>* shown : {&chestLight_, &icon_, &label_}) {
        // Moving the reference out empties the member before the node is removed, and the local
        // copy keeps the node alive during the removal.
        if (const Ref<Node> leaving = std::move(*shown)) leaving->removeFromParent();
    }
    gift->removeFromParent();
}
