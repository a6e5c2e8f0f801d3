/*
 * Lays out the four shell items in a row and carries out the player's choice. init() adds the
 * items from left to right, each tagged with its shell type, and the selection frame and the
 * teaching finger later find their item by that tag. A press goes through one of the switch
 * methods to load(), which sets the shared cannon type, has the backpack rebuild its button and
 * closes the popup through quit(). The teaching step is kept on the player and moves on as the
 * popup opens, loads toxic fog or closes. The caller has to set the popup's position before
 * init(), because the finger is aimed from it.
 */
#include "Classes/Hud/CWeaponTypeSwitchLayer.h"

#include <algorithm>

#include "Classes/Hud/CPlayerBackpack.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CCMergerPictures.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// The first two order the children of the popup, the last two the children of a single item, so
// the equal values of kMenuZ and kSelectionZ do not compete.
enum ZOrder { kBackgroundZ = 1, kMenuZ = 2, kSelectionZ = 2, kCountZ = 6 };

PlayerActorBase& player() {
    return *PlayerActorBase::sharedActor();
}

DRFreeWeaponController& freeCannons() {
    return *DRFreeWeaponController::shareDRFreeWeaponController();
}

/// Puts on an item how many shots it stands for: a count, the sign for endless, or a bar for none.
void addCount(MenuItem& item, ShellType shell) {
    // The ordinary shell has no stock of its own, so its count is that of the free cannon shots.
    // At zero it gets the sign for endless, while a special shell at zero gets the bar and returns
    // early.
    const Size size = item.getContentSize();
    const int count = shell == kShellOrdinary ? freeCannons().getRemainFreeCannonCount() : shellsOwned(shell);
    if (count == 0 && shell != kShellOrdinary) {
        hud::place(&item, hud::picture("button_jinzhi.png"), size.center(), kCountZ);
        return;
    }
    Node* mark = count != 0 ? static_cast<Node*>(hud::countLabel(count)) : hud::picture("fonts_laser_num_01.png");
    // The mark's right edge meets the item's right edge, and a fifth of the mark's height rises
    // above the item's top.
    if (hud::place(&item, mark, {size.width, size.height}, kCountZ)) mark->setAnchorPoint({1, 0.8f});
}

}  // namespace

bool isSpecialShell(ShellType shell) {
    return shell == kShellToxicFog || shell == kShellStrengthen || shell == kShellFirecracker;
}

// Free cannon shots are not counted here; addCount() reads those itself for the ordinary shell.
int shellsOwned(ShellType shell) {
    switch (shell) {
        case kShellToxicFog: return player().getToxicFogNumber();
        case kShellStrengthen: return player().getStrengThenNumber();
        case kShellFirecracker: return player().getFirecrackerNumber();
        default: return 0;
    }
}

ButtonPictures shellButtonPictures(ShellType shell) {
    // The strengthening shell gives 3 and so "button_prop_zidan_03_1.png" and
    // "button_prop_zidan_03_2.png". Kinds not named here, the ordinary shell among them, give 2.
    const int number = shell == kShellToxicFog ? 6 : shell == kShellStrengthen ? 3 : shell == kShellFirecracker ? 7 : 2;
    return {format("button_prop_zidan_0%d_1.png", number), format("button_prop_zidan_0%d_2.png", number)};
}

MenuItem* ButtonPictures::makeButton(Callback press) const {
    return MenuItemSprite::create(hud::picture(normal), hud::picture(pressed), std::move(press));
}

bool CWeaponTypeSwitchLayer::init() {
    if (!Layer::init() || !hud::soloScene()) return false;

    using Popup = CWeaponTypeSwitchLayer;
    const ButtonPictures freeShots{"button_prop_zidan_05_1.png", "button_prop_zidan_05_2.png"};
    const bool hasFreeShots = freeCannons().getRemainFreeCannonCount() > 0;
    // The order of these four calls is the order on screen, since addWeaponType() places an item
    // by how many came before it.
    addWeaponType(kShellOrdinary, hasFreeShots ? freeShots : shellButtonPictures(kShellOrdinary),
                  &Popup::switchOrdinary);
    addWeaponType(kShellStrengthen, shellButtonPictures(kShellStrengthen), &Popup::switchStrengthen);
    addWeaponType(kShellToxicFog, shellButtonPictures(kShellToxicFog), &Popup::switchToxicFog);
    addWeaponType(kShellFirecracker, shellButtonPictures(kShellFirecracker), &Popup::switchFirecracker);

    const float width = addBackground()->getContentSize().width;
    // Centres the row on the background: with a background 300 wide and rightEdge_ at 330 the menu
    // starts at -15. The menu takes the items in reverse, while items_ itself stays in
    // left-to-right order.
    hud::place(this, Menu::create({items_.rbegin(), items_.rend()}), {(width - rightEdge_) / 2, 0}, kMenuZ);
    settingSeleteEffects();
    // Has to follow the placing of the menu, because the finger's target is worked out through the
    // item's parent.
    if (player().getSpecialCannonTeaching() == kTeachingPointAtSwitch) pointAtToxicFog();
    return true;
}

void CWeaponTypeSwitchLayer::addWeaponType(ShellType shell, const ButtonPictures& pictures,
                                           void (CWeaponTypeSwitchLayer::*choose)(Node*)) {
    static constexpr PerResolution<float> kGapDivisor{6, 4, 12, 6, 4};

    MenuItem* item = pictures.makeButton(callback(this, choose));
    const float width = item->getContentSize().width;
    const auto index = static_cast<float>(items_.size());
    // With items 60 wide and a divisor of 6 the positions are 60, 130, 200 and 270, a step of one
    // width plus a gap of 10.
    item->setPosition({width * (index + 1) + index * width / kGapDivisor.get(), 0});
    item->setTag(shell);
    addCount(*item, shell);
    // One width past the latest position, just as the first position is one width from zero, so
    // the row has equal margins. In the example above it ends at 330.
    rightEdge_ = static_cast<int>(item->getPositionX() + width);
    items_.push_back(item);
}

Node* CWeaponTypeSwitchLayer::addBackground() {
    // The lower limit of 1 keeps the division below from dividing by zero when the picture has no
    // width.
    const float tileWidth = std::max(hud::picture("tips2_bg_01.png")->getContentSize().width, 1.0f);
    // Needs at least one item, so it runs after the addWeaponType() calls. Positions from 60 and
    // an edge at 330 give 270, which is five whole tiles of 50.
    const float rowWidth = static_cast<float>(rightEdge_) - items_.front()->getPositionX();
    Node* box = CCMergerPictures::spriteWithSprites_rectangle(
        CCResource::getName("tips2_bg_01.png"), CCResource::getName("tips2_bg_02.png"),
        CCResource::getName("tips_bg_03.png"), static_cast<int>(rowWidth / tileWidth), 0, false);
    // Scaling leaves the content size as it was, so the width is cut by the same 0.9 for init(),
    // which centres the menu by it.
    if (!CCFileUtils_wrapper::isPad()) {
        box->setScaleX(0.9f);
        box->setScaleY(1.1f);
        box->setContentSize({box->getContentSize().width * 0.9f, box->getContentSize().height});
    }
    box->setAnchorPoint(kAnchorLeft);
    return hud::place(this, box, {}, kBackgroundZ);
}

// Frames the item whose tag is the loaded cannon type. A type that has no item in the row falls
// back to the first one, the ordinary shell.
void CWeaponTypeSwitchLayer::settingSeleteEffects() {
    const auto loaded = std::ranges::find(items_, CCannonType::sharedType()->getType(false), &Node::getTag);
    MenuItem& item = loaded != items_.end() ? **loaded : *items_.front();
    hud::place(&item, hud::picture("ui_selectWeapon_square.png"), item.getContentSize().center(), kSelectionZ);
}

void CWeaponTypeSwitchLayer::pointAtToxicFog() {
    static constexpr PerResolution<float> kFingerShift{0, 0, 20, 0, 20};

    // The search cannot fail, because init() adds a toxic fog item before it calls this.
    const MenuItem& item = **std::ranges::find(items_, kShellToxicFog, &Node::getTag);
    const Point target = item.getParent()->convertToWorldSpace(item.getPosition()) - Point(kFingerShift.get(), 0);
    player().setSpecialCannonTeaching(kTeachingPopupOpened);
    Layer* lesson = hud::soloScene()->getSpecialCannonTeachingLayer();
    lesson->removeAllChildren();
    CSpecialCannonTeaching::pinkieTip(lesson, target, 2);
    // This is the step that switchToxicFog() and quit() look for, so it is left set while the
    // finger waits for a press.
    player().setSpecialCannonTeaching(kTeachingPointAtShell);
}

void CWeaponTypeSwitchLayer::switchOrdinary(Node*) {
    if (!hud::soloScene()) return;
    // load() ends by taking the popup out of its parent, and this reference keeps it alive until
    // the method returns.
    const Ref<Node> alive = this;
    // The shell is unloaded first, or the free cannon's badge would set it aside and load it again afterwards.
    CCannonType::sharedType()->setType(kShellOrdinary);
    if (freeCannons().getRemainFreeCannonCount() > 0) {
        freeCannons().changeToFreeWeaponByLevel(player().getCurWeaponLevel());
    }
    load(kShellOrdinary);
}

void CWeaponTypeSwitchLayer::switchStrengthen(Node*) {
    switchSpecial(kShellStrengthen, "ClickEquipmentStrengthenBomb");
}

void CWeaponTypeSwitchLayer::switchToxicFog(Node*) {
    // The step moves on before the shell is loaded, or quit() would still find
    // kTeachingPointAtShell and set the lesson back. With no shells left it stays, and quit() does
    // set it back.
    if (shellsOwned(kShellToxicFog) > 0 && player().getSpecialCannonTeaching() == kTeachingPointAtShell) {
        player().setSpecialCannonTeaching(kTeachingEquippedTip);
    }
    switchSpecial(kShellToxicFog, "ClickEquipmentEcstasyBomb");
}

void CWeaponTypeSwitchLayer::switchFirecracker(Node*) {
    switchSpecial(kShellFirecracker, "ClickEquipmentFirecracker");
}

void CWeaponTypeSwitchLayer::switchSpecial(ShellType shell, const char* eventKey) {
    if (shellsOwned(shell) <= 0) return quit();
    if (!hud::soloScene()) return;
    // The free weapon is left before the new shell is loaded, so that the type set by load() is
    // the one that stands.
    freeCannons().leaveFreeWeapon();
    load(shell);
    wrapper::FlurryAPI::logEvent(hud::text(eventKey));
}

// The type is set first, since the backpack's button and the selection frame are both drawn from
// it. quit() comes last because it removes the popup.
void CWeaponTypeSwitchLayer::load(ShellType shell) {
    CCannonType::sharedType()->setType(shell);
    CPlayerBackpack::current()->changeSwitchButton();
    settingSeleteEffects();
    quit();
}

void CWeaponTypeSwitchLayer::quit() {
    // Closing the popup while the finger still points at the shell returns the lesson to the step
    // before, so it can be given again.
    if (player().getSpecialCannonTeaching() == kTeachingPointAtShell) {
        player().setSpecialCannonTeaching(kTeachingShellsGranted);
    }
    removeFromParent();
}

// Both actions run together for half a second, and the popup ends 20 to the left of where it
// stood.
void CWeaponTypeSwitchLayer::startAction() {
    runAction(act::spawn(act::fadeIn(0.5f), act::easeIn(act::moveBy(0.5f, {-20, 0}), 0.5f)));
}

void CSpecialCannonTeaching::pinkieTip(Node* parent, Point point, int zOrder) {
    hud::loadSheet("help_ui.plist");
    const std::vector<Sprite*> rings = hud::numberedPictures("circle_000%d.png", 6, hud::Light::Additive);
    // Six rings at 0.08 and two fingers at 0.24 both come to 0.48, which keeps the tap in step
    // with the rings.
    hud::place(parent, CSpriteAnimationLayer::create(rings, 0.08f), point, zOrder);

    const std::vector<Sprite*> fingers = hud::numberedPictures("finger_000%d.png", 2);
    for (Sprite* finger : fingers) {
        // The picture is mirrored about its anchor, so its top right corner stays on the point and
        // the hand lies to the right of it.
        finger->setAnchorPoint(kAnchorTopRight);
        finger->setScaleX(-1);
    }
    hud::place(parent, CSpriteAnimationLayer::create(fingers, 0.24f), point, zOrder);
}
