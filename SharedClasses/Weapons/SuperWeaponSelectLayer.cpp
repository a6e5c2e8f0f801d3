/*
 * Builds the strip of weapon slots and keeps its mark and the stored choice in step with the
 * player's clicks. Setup loads the sheets, lays out the buttons, then places icons and the mark by
 * the measured button width. A click on an open slot writes the choice to the store, moves the
 * mark and tells the running scene. The store is also read at setup, so an earlier choice of the
 * storm shows again.
 */
#include "SharedClasses/Weapons/SuperWeaponSelectLayer.h"

#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// These values index slots_, and the slots from kFirstLockedSlot on are disabled and show a lock.
enum Slot { kRaySlot, kStormSlot, kFirstLockedSlot, kSlotCount = 5 };
enum ZOrder { kBackgroundZ = 1, kSlotZ = 10, kIconZ = 15, kMarkZ = 20 };

constexpr PerResolution<float> kFirstSlotX{-60, -121, -121, -60, -121};
constexpr PerResolution<float> kFirstMarkX{-61, -122, -122, -61, -122};

}  // namespace

// Releases the two sheets that initLayerWithSelectedWeapon loads.
SuperWeaponSelectLayer::~SuperWeaponSelectLayer() {
    hud::unloadSheet("SuperWeaponSelect.plist");
    hud::unloadSheet("SuperWeaponSelectedMark.plist");
}

void SuperWeaponSelectLayer::setCurPlayerActor(PlayerActorBase* player) {
    player_ = player;
}

void SuperWeaponSelectLayer::initLayerWithSelectedWeapon() {
    hud::loadSheet("SuperWeaponSelect.plist");
    hud::loadSheet("SuperWeaponSelectedMark.plist");
    addChild(hud::picture("ui_weapon_bg.png"), kBackgroundZ);
    // Has to come before the icons and the mark, since it measures itemWidth_, on which their
    // positions depend.
    addSlots();
    addIcons();

    mark_ = hud::picture("ui_weapon_choice1.png");
    mark_->runAction(act::repeatForever(hud::playFrames("ui_weapon_choice%d.png", 1, 6, 0.1f)));
    mark_->setPosition({kFirstMarkX.get(), 0});
    addChild(mark_, kMarkZ);
    // The mark starts on the ray, so only a stored storm needs a move.
    if (wrapper::getIntegerForKey(kKeySelectedSuperWeapon) == kWeaponStorm) newWeaponNotifySetSelect();
}

// Neighbours overlap by 2: with a width of 50 the slots stand 48 apart, so a first slot at -60 is
// followed by one at -12.
Point SuperWeaponSelectLayer::slotPosition(int slot) const {
    constexpr int kOverlap = 2;
    return {kFirstSlotX.get() + static_cast<float>(slot * (itemWidth_ - kOverlap)), 0};
}

void SuperWeaponSelectLayer::addSlots() {
    Menu* menu = Menu::create();
    menu->setPosition({});
    addChild(menu, kSlotZ);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        MenuItem* face = stage::button("button_weapon_1.png", "button_weapon_1.png", nullptr);
        itemWidth_ = static_cast<int>(face->getContentSize().width);
        // The toggle has a single face, so a click does not change its look; the mark alone shows
        // the choice.
        MenuItem* item = MenuItemToggle::create({face}, callback(this, &SuperWeaponSelectLayer::weaponButtonClicked));
        item->setPosition(slotPosition(slot));
        item->setEnabled(slot < kFirstLockedSlot);
        menu->addChild(item);
        // Slots are stored in the order of the Slot values, which weaponButtonClicked relies on to
        // recognise the sender.
        slots_.emplace_back(item);
    }
}

void SuperWeaponSelectLayer::addIcons() {
    const auto addIcon = [this](const char* name, Point position) {
        Sprite* icon = hud::picture(name);
        icon->setPosition(position);
        addChild(icon, kIconZ);
    };
    addIcon("tubiao-jiguang.png", slotPosition(kRaySlot));
    addIcon("ui_lightning_1.png", slotPosition(kStormSlot) + Point{1, 0});
    for (int slot = kFirstLockedSlot; slot < kSlotCount; ++slot) {
        addIcon("ui_weapon_lock.png", slotPosition(slot));
    }
}

void SuperWeaponSelectLayer::newWeaponNotifySetSelect() {
    mark_->setPosition({kFirstMarkX.get() + static_cast<float>(itemWidth_), -1});
}

void SuperWeaponSelectLayer::weaponButtonClicked(Node* sender) {
    const bool isRay = sender == slots_[kRaySlot].get();
    const bool isStorm = sender == slots_[kStormSlot].get();
    ENGINE_ASSERT(isRay || isStorm);
    const int choice = isRay ? kWeaponRay : kWeaponStorm;
    // Covers an unknown sender where asserts are compiled out, and spares the scene a notice when
    // the choice stays the same.
    if ((!isRay && !isStorm) || wrapper::getIntegerForKey(kKeySelectedSuperWeapon) == choice) return;

    // Stored before the scene is told, so that a read of the key during the notice finds the new
    // choice.
    wrapper::setIntegerForKey(kKeySelectedSuperWeapon, choice);
    mark_->setPosition({kFirstSlotX.get() + static_cast<float>(isStorm ? itemWidth_ : 0), 0});
    if (GameSceneBase* scene = GameSceneBase::shareGameSceneBase()) scene->superWeaponChanged();
}
