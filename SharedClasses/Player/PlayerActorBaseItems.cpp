// Laser charges, gems and special shells. Their counts have keys of their own, outside the player record.

#include <cstdlib>

#include "Classes/Hud/CPlayerBackpack.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/AutoEquipCannon.h"
#include "bridge/Store.h"
#include "libs/Orchelle/GXGameController.h"

namespace {

/// The backpack of the running single-player game, or null.
CPlayerBackpack* backpack() {
    // Null also means a scene of another type or one without its UI manager, so counts can change
    // while no panel is on screen.
    auto* scene = GXGameController::currentScene<GameSceneBase>();
    if (!scene || scene->getGXSceneType() != kGXSceneGame || !scene->getSceneUIMgr()) return nullptr;
    return scene->getSceneUIMgr()->getPlayerBackpack();
}

void showGems(CPlayerBackpack& panel, int count) {
    panel.SetGemNum(count);
}

// The count goes unused; the parameter is there to fit Stock::show. The scene needs no null check,
// because store calls this after backpack() has found a panel in that same scene.
void showShells(CPlayerBackpack& panel, int count) {
    panel.changeSwitchButton();
    ScoreBarLayer* bar = GXGameController::currentScene<GameSceneBase>()->getscoreBar();
    if (bar) bar->removeWeaponTypeSwitch();
}

/// The rules of one kind of counted item: where its count is stored, and how the backpack shows a change.
struct Stock {
    int load() const { return loadTotal(key); }

    // A negative value is ignored and leaves both the member and the stored count as they were.
    void set(int& count, int value) const {
        if (value >= 0) store(count, value);
    }

    // The sign of the amount is dropped, so a count of 5 becomes 8 with either 3 or -3. False
    // means a zero amount, where nothing is stored and callers skip their follow-up steps.
    bool add(int& count, int amount) const {
        if (amount == 0) return false;
        store(count, count + std::abs(amount));
        return true;
    }

    // The sign is dropped here too: 5 less 2, or less -2, is 3. False means that nothing was
    // taken, because the amount was zero or the count was already used up.
    bool take(int& count, int amount) const {
        if (amount == 0 || count <= 0) return false;
        store(count, count - std::abs(amount));
        return true;
    }

    // Set, add and take all write through here, so the caller's member, the stored value and the
    // panel change together.
    void store(int& count, int value) const {
        count = value;
        wrapper::setIntegerForKey(key, count);
        if (CPlayerBackpack* panel = backpack()) show(*panel, count);
    }

    const char* key;
    void (*show)(CPlayerBackpack& panel, int count);
};

constexpr Stock kGems{kKeyGems, showGems};
constexpr Stock kToxicFog{"ToxicFogNum", showShells};
constexpr Stock kStrengthen{"StrengThenNum", showShells};
constexpr Stock kFirecrackers{"FirecrackerNum", showShells};

}  // namespace

// Must run before counts are added or taken, as those start from the members and would otherwise
// store a result that leaves out the saved count.
void PlayerActorBase::loadPlayerData() {
    toxicFog_ = kToxicFog.load();
    strengthen_ = kStrengthen.load();
    gems_ = kGems.load();
    firecracker_ = kFirecrackers.load();
    firstEquipStrengthen_ = wrapper::getBooleanForKey(kKeyFirstEquipStrengthen);
}

int PlayerActorBase::getLaserNum() const {
    return loadTotal(kKeyLaserCharges);
}

// Laser charges have no member in this code. Adding and removing read the stored total, adjust it
// and write it back through here.
void PlayerActorBase::setLaserNum(int count) {
    wrapper::setIntegerForKey(kKeyLaserCharges, count);
    if (CPlayerBackpack* panel = backpack()) panel->SetLaserNum(count);
}

void PlayerActorBase::addLaserNum(int count) {
    setLaserNum(getLaserNum() + count);
}

void PlayerActorBase::minusLaserNum(int count) {
    setLaserNum(getLaserNum() - count);
}

void PlayerActorBase::setGemNumber(int count) {
    kGems.set(gems_, count);
}

bool PlayerActorBase::addGemNumber(int count) {
    if (!kGems.add(gems_, count)) return false;
    if (PlayerActorBase* player = sharedActor()) player->curGemNum_ += count;
    return true;
}

bool PlayerActorBase::minusGemNumber(int count) {
    return kGems.take(gems_, count);
}

void PlayerActorBase::setToxicFogNumber(int count) {
    kToxicFog.set(toxicFog_, count);
}

// The shells are stored first, so autoEquip runs with the new count in place, and a zero amount
// never reaches it.
bool PlayerActorBase::addToxicFogNumber(int count) {
    if (!kToxicFog.add(toxicFog_, count)) return false;
    AutoEquipCannon::sharedAutoEquipCannon()->autoEquip(kShellToxicFog);
    return true;
}

bool PlayerActorBase::minusToxicFogNumber(int count) {
    return kToxicFog.take(toxicFog_, count);
}

void PlayerActorBase::setStrengThenNumber(int count) {
    kStrengthen.set(strengthen_, count);
}

bool PlayerActorBase::addStrengThenNumber(int count) {
    if (!kStrengthen.add(strengthen_, count)) return false;
    AutoEquipCannon::sharedAutoEquipCannon()->autoEquip(kShellStrengthen);
    return true;
}

bool PlayerActorBase::minusStrengThenNumber(int count) {
    return kStrengthen.take(strengthen_, count);
}

void PlayerActorBase::setFirecrackerNumber(int count) {
    kFirecrackers.set(firecracker_, count);
}

bool PlayerActorBase::addFirecrackerNumber(int count) {
    return kFirecrackers.add(firecracker_, count);
}

bool PlayerActorBase::minusFirecrackerNumber(int count) {
    return kFirecrackers.take(firecracker_, count);
}
