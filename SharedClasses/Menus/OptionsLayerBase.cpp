/*
 * Runs the options screen: two volume sliders, the notice switch and the way to the credits. Its
 * nodes are bound through registProperty, and didLoadFromCCB then starts it up. Touches and the TV
 * remote both end in setVolumePoint, which moves the knob, stores the volume and applies it at
 * once. held_ names the slider in use, and aboutOpen_ blocks the buttons while the credits lie on
 * top. Closing returns control to the pause menu or the home screen, whichever opened it.
 */
#include "SharedClasses/Menus/OptionsLayerBase.h"

#include <algorithm>

#include "Classes/Data/GamePreference.h"
#include "Classes/Menus/OptionsLayer.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/PauseMenuLayerBase.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Play/PlayTypes.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AlertView.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Tags of the menu items, by which menuCallBack chooses the action and init finds two of the
// buttons.
enum Item { kItemAbout = 1, kItemTutorial = 2, kItemNoticeOn = 3, kItemNoticeOff = 4, kItemBack = 9 };

}  // namespace

CGenDynamic OptionsLayerBase::OptionsLayerBasegd("OptionsLayerBase", &OptionsLayerBase::createInstance);

OptionsLayerBase::~OptionsLayerBase() {
    // The shared remote controller outlives this layer, so it must not keep a pointer to it.
    KestovaController::sharedKestovaController()->forgetLayer(this);
}

// init and initView use these members without a null check, so they have to be bound before
// didLoadFromCCB runs.
void OptionsLayerBase::registProperty() {
    bindMember("setnoticeOffItem", noticeOffItem);
    bindMember("setnoticeOnItem", noticeOnItem);
    bindMember("setoptionalMenu", optionalMenu);
    bindMember("setm_btn_on", m_btn_on);
    bindMember("setm_btn_off", m_btn_off);
    bindMember("setm_Sound_Volume", m_Sound_Volume);
    bindMember("setm_Music_Volume", m_Music_Volume);
    bindMember("setm_Volume_MinX", m_Volume_MinX);
    bindMember("setm_Volume_MaxX", m_Volume_MaxX);
    bindMember("setm_SoundBj", m_SoundBj);
    bindMember("setm_MusicBj", m_MusicBj);
    bindMember("setm_backButton", m_backButton);
}

void OptionsLayerBase::didLoadFromCCB() {
    init();
    // initView reads the saved settings into the knobs and the switch, which is why it comes
    // before touches are accepted.
    initView();
    setTouchEnabled(true);
}

bool OptionsLayerBase::init() {
    if (!Layer::init()) return false;
    aboutOpen_ = false;
    setKeypadEnabled(true);
    m_backButton->runAction(menus::beckon());
    menus::addHand(this, visibleRect().center(), 100);

    // This edition has no way into the tutorial, so the about button takes the room of both.
    Node* aboutItem = optionalMenu->getChildByTag(kItemAbout);
    Node* tutorialItem = optionalMenu->getChildByTag(kItemTutorial);
    // With the buttons at y 200 and y 140, the about button moves to 170.
    aboutItem->setPositionY((aboutItem->getPositionY() + tutorialItem->getPositionY()) / 2);
    tutorialItem->setVisible(false);
    return true;
}

void OptionsLayerBase::initView() {
    const float left = m_Volume_MinX->getPositionX();
    const float span = m_Volume_MaxX->getPositionX() - left;
    // The stored volume runs from 0 to 1. With the ends at x 100 and 300, a volume of 0.25 puts
    // the knob at 150.
    m_Sound_Volume->setPositionX(left + span * wrapper::getFloatForKey(kKeyEffectVolume, 0));
    m_Music_Volume->setPositionX(left + span * wrapper::getFloatForKey(kKeyMusicVolume, 0));

    // The preference stores the opposite, that notices are closed, hence the negation.
    showNoticeSwitch(!GamePreference::sharedPreference()->getcloseLocalPush());
    if (ModuleCustomConfig::disableNotifycation) noticeOff();
}

void OptionsLayerBase::menuCallBack(Node* sender) {
    switch (sender->getTag()) {
        case kItemAbout: return about();
        case kItemTutorial: return tutorial();
        case kItemNoticeOn: return noticeOn();
        case kItemNoticeOff: return noticeOff();
        case kItemBack: return back();
        default: return;
    }
}

// One pair is shown and the other hidden. mLocalPush reads the state back from this visibility, so
// both pairs have to change together.
void OptionsLayerBase::showNoticeSwitch(bool on) {
    noticeOnItem->setVisible(on);
    m_btn_on->setVisible(on);
    noticeOffItem->setVisible(!on);
    m_btn_off->setVisible(!on);
}

void OptionsLayerBase::switchNotices(bool on) {
    if (aboutOpen_) return;
    // The switch has to change first, because mLocalPush saves what is visible.
    showNoticeSwitch(on);
    mLocalPush();
}

void OptionsLayerBase::mLocalPush() {
    GamePreference* preferences = GamePreference::sharedPreference();
    preferences->setcloseLocalPush(noticeOffItem->isVisible() || !noticeOnItem->isVisible());
    preferences->updateSoftPref();
}

void OptionsLayerBase::tutorial() {
    if (aboutOpen_) return;
    // The box has no delegate, so the two settings below are reset whatever button closes it.
    wrapper::CCAlertView::viewWithTitle(menus::text("ResetHelp"), "", nullptr, menus::text("cancel"))->show();
    wrapper::setBooleanForKey(kKeyTutorialPlayed, false);
    wrapper::setIntegerForKey(kKeySelectedSuperWeapon, kWeaponRay);
}

void OptionsLayerBase::about() {
    if (aboutOpen_) return;
    // From here on about, tutorial, the notice switch and back ignore their presses.
    aboutOpen_ = true;
    auto* credits = autoreleased(new AboutLayer);
    credits->initWithParentMenu(this);
    addChild(credits, 200, kAboutLayerTag);

    KestovaController* remote = KestovaController::sharedKestovaController();
    // The previous status is recorded so that the remote can return from the credits to the
    // options.
    remote->setPreGameStatus(kStatusOptions);
    remote->setNowGameStatus(kStatusAbout);
    remote->setGameAboutLayer(credits);
}

void OptionsLayerBase::keyBackClicked() {
    back();
}

void OptionsLayerBase::back() {
    if (!aboutOpen_) removeOptions();
}

void OptionsLayerBase::removeOptions() {
    // Removing the layer from its parent may drop the last reference to it, so this one keeps it
    // alive until the method ends.
    const Ref<OptionsLayerBase> alive = this;
    KestovaController* remote = KestovaController::sharedKestovaController();
    remote->setGameOptionLayer(nullptr);
    remote->setNowGameStatus(remote->getPreGameStatus());

    // A parent means that the options were opened from the pause menu. The exchange clears the
    // pointer, so a second call cannot use it again.
    if (PauseMenuLayerBase* pauseMenu = std::exchange(parentDelegate_, nullptr)) {
        pauseMenu->setBusy(false);
        pauseMenu->removePause();
    } else if (MainMenuSceneBase* home = MainMenuSceneBase::current()) {
        home->endSubLayer();
    }
    removeFromParent();
}

void OptionsLayerBase::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, 0, false);
}

bool OptionsLayerBase::ccTouchBegan(const Touch& touch) {
    dragged_ = false;
    // iS_TouchVolume leaves held_ alone on a miss, so a slider from an earlier touch has to be
    // cleared here.
    held_ = Slider::kNone;
    touchPoint_ = convertToNodeSpace(touch.location);
    if (!iS_TouchVolume(touchPoint_)) return false;
    refreshKnob();
    setVolumePoint(touchPoint_);
    return true;
}

void OptionsLayerBase::ccTouchMoved(const Touch& touch) {
    dragged_ = true;
    touchPoint_ = convertToNodeSpace(touch.location);
    setVolumePoint(touchPoint_);
}

void OptionsLayerBase::ccTouchEnded(const Touch& touch) {
    // A touch that never moved sets its volume from the point where it began. After a drag the
    // last move has already done so.
    if (!std::exchange(dragged_, false)) setVolumePoint(touchPoint_);
    refreshKnob();
    held_ = Slider::kNone;
}

void OptionsLayerBase::skDragSetVolumePoint(Point handPoint, float dx) {
    // The result is ignored on purpose of the drag: when the hand slips off both sliders, held_
    // still names the last one and its knob keeps following.
    iS_TouchVolume(handPoint);
    if (const Sprite* knob = heldKnob()) setVolumePoint(knob->getPosition() + Point(dx, 0));
}

bool OptionsLayerBase::iS_TouchVolume(Point point) {
    const auto hits = [point](const Node* track, const Node* knob) {
        return track->getBoundingBox().contains(point) || knob->getBoundingBox().contains(point);
    };
    // Track and knob both count, since a knob can stick out beyond its track. The sound slider is
    // tested first and wins where the two overlap.
    if (hits(m_SoundBj, m_Sound_Volume)) {
        held_ = Slider::kSound;
    } else if (hits(m_MusicBj, m_Music_Volume)) {
        held_ = Slider::kMusic;
    } else {
        return false;
    }
    return true;
}

Sprite* OptionsLayerBase::heldKnob() const {
    if (held_ == Slider::kNone) return nullptr;
    return held_ == Slider::kSound ? m_Sound_Volume : m_Music_Volume;
}

void OptionsLayerBase::refreshKnob() {
    const SpriteFrame* frame = SpriteFrameCache::shared().find("btn_off_on.png");
    if (Sprite* knob = heldKnob(); knob && frame) knob->setTexture(frame->getTexture());
}

void OptionsLayerBase::setVolumePoint(Point point) {
    Sprite* knob = heldKnob();
    // No slider is held, so there is nothing to set.
    if (!knob) return;

    const float left = m_Volume_MinX->getPositionX();
    const float right = m_Volume_MaxX->getPositionX();
    // The right end has to lie beyond the left one, for the clamp and for the division below. With
    // ends at 100 and 300, a point at x 350 stops at 300 and gives volume 1, and x 150 gives 0.25.
    const float x = std::clamp(point.x, left, right);
    const float volume = (x - left) / (right - left);
    knob->setPositionX(x);

    GamePreference* preferences = GamePreference::sharedPreference();
    // Each volume goes to the preferences, to be kept, and to the audio engine, to be heard during
    // the drag.
    if (held_ == Slider::kSound) {
        preferences->seteffectVolume(volume);
        Audio::shared().setEffectsVolume(volume);
    } else {
        preferences->setmusicVolume(volume);
        Audio::shared().setBackgroundMusicVolume(volume);
    }
    preferences->updateSoftPref();
}

void OptionsLayerBase::resetting() {
    // The question is cleared away first. The save comes last so that it stores the player's state
    // after the reset.
    resetCancel();
    PlayerActor::sharedActor()->reset();
    PlayerActor::sharedActor()->saveStateToCoredate();
}

void OptionsLayerBase::resetCancel() {
    constexpr int kQuestionTags[] = {230, 231, 232};
    constexpr int kBlockedMenuTag = 35;
    // Takes away whichever of the question's nodes are there, then makes the menu beneath usable
    // again.
    for (int tag : kQuestionTags) {
        removeChildByTag(tag);
    }
    const Node* menu = getChildByTag(kBlockedMenuTag);
    if (!menu) return;
    for (const Ref<Node>& child : menu->getChildren()) {
        // Children that are not menu items have no enabled state and are passed over.
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) item->setEnabled(true);
    }
}
