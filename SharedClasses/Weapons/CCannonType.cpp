/*
 * Remembers which special shell the cannon has loaded and pays for it from the player's stock.
 * setType loads a kind and may show a tip; getType answers which kind applies now, and takes one
 * from the stock when asked to consume. An empty stock is noticed at the next question, which puts
 * the cannon back on ordinary shells and tells the backpack and the free weapon controller.
 */
#include "SharedClasses/Weapons/CCannonType.h"

#include "Classes/Hud/CPlayerBackpack.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Store.h"
#include "extern/PerResolution.h"

namespace {

void showTip(const char* key, int width, float riseTime, float stayTime) {
    constexpr PerResolution<float> kFontSize{12, 20, 22, 12, 20};
    GameSceneBase* scene = GameSceneBase::current();
    if (!scene || !scene->getTipLayer()) return;
    // A new tip replaces the one on show, so quick changes of shell do not pile up texts.
    scene->getTipLayer()->removeAllChildren();
    stage::showTip(scene->getTipLayer(),
                   {CCannonType::removeFromParentAndCleanup, key, width, kFontSize.get(), riseTime, stayTime});
}

void announce(ShellType type, PlayerActorBase& player) {
    constexpr PerResolution<int> kWide{150, 300, 300, 150, 300};
    constexpr PerResolution<int> kNarrow{150, 200, 300, 150, 200};

    // The first strengthen load shows no tip and is recorded both in the player and in the store;
    // later loads show one. The firecracker works the other way round: its tip appears on the
    // first load and not again.
    if (type == kShellStrengthen && !player.getFirstEquipStrengthen()) {
        player.setFirstEquipStrengthen(true);
        wrapper::setBooleanForKey(kKeyFirstEquipStrengthen, true);
    } else if (type == kShellStrengthen) {
        showTip("Enhanced shells already equipped.", kWide.get(), 0.5f, 2);
    } else if (type == kShellToxicFog && player.getSpecialCannonTeaching() > kTeachingAmmunitionTipShown) {
        showTip("Confusion Shells already equipped.", kNarrow.get(), 1, 2);
    } else if (type == kShellFirecracker && !wrapper::getBooleanForKey("KFirecrackerCannonUsedBefore")) {
        wrapper::setBooleanForKey("KFirecrackerCannonUsedBefore", true);
        showTip("Firecracker Fist Use Tip", kNarrow.get(), 1, 5);
    }
}

// A stock of 1 still allows a shot. Kinds without a stock never run out.
bool hasRunOut(ShellType type, const PlayerActorBase& player) {
    switch (type) {
        case kShellToxicFog: return player.getToxicFogNumber() < 1;
        case kShellStrengthen: return player.getStrengThenNumber() < 1;
        case kShellFirecracker: return player.getFirecrackerNumber() < 1;
        default: return false;
    }
}

void takeOne(ShellType type, PlayerActorBase& player) {
    if (type == kShellStrengthen) player.minusStrengThenNumber(1);
    if (type == kShellFirecracker) player.minusFirecrackerNumber(1);
    if (type != kShellToxicFog) return;
    player.minusToxicFogNumber(1);
    // Fog shots are counted just while the teaching is unfinished.
    if (player.getSpecialCannonTeaching() < kTeachingDone) player.setToxicFogShootNum(player.getToxicFogShootNum() + 1);
}

}  // namespace

CCannonType* CCannonType::sharedType() {
    static CCannonType instance;
    return &instance;
}

void CCannonType::setType(ShellType type) {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // Outside a running game the cannon goes back to ordinary shells, with no tip and nothing
    // written to the store.
    if (!player || player->getGameStart() != kGameStartPlay) {
        type_ = kShellOrdinary;
        return;
    }
    announce(type, *player);
    type_ = type;
}

ShellType CCannonType::getType(bool consume) {
    if (type_ == kShellOrdinary) return type_;
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    if (hasRunOut(type_, player)) {
        fallBack();
        return kShellOrdinary;
    }
    // Taking the last shell refreshes the HUD, which asks again and so drops the kind; this shot still has it.
    const ShellType loaded = type_;
    // With consume false this is a plain question that leaves the stock alone, though an empty
    // stock still triggers the fallback above.
    if (consume) takeOne(loaded, player);
    return loaded;
}

void CCannonType::removeFromParentAndCleanup(engine::Node* tip) {
    tip->removeFromParent();
}

void CCannonType::fallBack() {
    // Cleared before the HUD is told. If the button asks getType again, it gets the ordinary kind
    // at once instead of finding the empty stock and coming back here without end.
    type_ = kShellOrdinary;
    if (CPlayerBackpack* backpack = CPlayerBackpack::current()) backpack->changeSwitchButton();
    DRFreeWeaponController::shareDRFreeWeaponController()->changeToFreeWeapon();
}
