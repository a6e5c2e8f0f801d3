// The music, share and hide buttons, and the moves that make room for a banner ad.

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/HelpClockSprite.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/MusicPlayer.h"
#include "bridge/Sharing.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// getTopButton finds the buttons again by these tags, so each tag has to stay unique among the
// menu's children.
enum Tag { kTopMenuTag = 5, kMusicTag = 6, kShareTag = 7, kHideTag = 8 };

constexpr float kSlideTime = 1;

// A null node is skipped, so callers can pass a lookup that may have found nothing. With a tag,
// the action still running under that tag is stopped first, so that an old and a new move do not
// pull the node two ways. The target is a position, not an offset, so asking twice ends in the
// same place.
void slide(Node* node, Point target, float delay = 0, int tag = Node::kNoTag) {
    if (!node) return;
    if (tag != Node::kNoTag) node->stopActionByTag(tag);
    node->runAction(act::sequence(act::delay(delay), act::moveTo(kSlideTime, target)), tag);
}

/// Slides a node along its row until its centre is so many of its own widths from the left.
void slideToWidths(Node* node, float widths) {
    // A node 80 wide with widths at 1.5 ends at x = 120 and keeps its height.
    slide(node, {node->getContentSize().width * widths, node->getPositionY()});
}

}  // namespace

// Can run again for a scene that already has a menu: the three buttons are built afresh and the
// old menu is taken out before topMenu_ is overwritten, while there is still a pointer to it.
// Clearing the screenshot flag matters too, since saveImage refuses every press while it is set.
void GameSceneBase::loadCameraAndMusicButton() {
    constexpr PerResolution<Point> kHidePosition{{{862, 738}, {862, 738}, {862, 738}, {862, 738}, {1862, 1738}}};
    isScreenshotPending_ = false;

    MenuItem* music =
        stage::button("ui_button_music_1.png", "ui_button_music_2.png", callback(this, &GameSceneBase::changeMusic));
    music->setTag(kMusicTag);
    music->setPosition(hud::placeOf(ScoreBarLayer::m_ButtonItem));

    MenuItem* share =
        stage::button("button_other_001.png", "button_other_002.png", callback(this, &GameSceneBase::saveImage));
    share->setTag(kShareTag);
    share->setPosition(hud::placeOf(ScoreBarLayer::m_ButtonItem1));
    share->setVisible(!ModuleCustomConfig::disableShareKit);

    MenuItem* hide =
        stage::button("button_other_003.png", "button_other_004.png", callback(this, &GameSceneBase::hideAllMenu));
    hide->setTag(kHideTag);
    // Stretches the hide button to the share button's size: 60 against 80 wide gives a scale of
    // 0.75. The check keeps an empty picture from causing a division by zero.
    if (const Size size = hide->getContentSize(); size.width > 0 && size.height > 0) {
        hide->setScaleX(share->getContentSize().width / size.width);
        hide->setScaleY(share->getContentSize().height / size.height);
    }
    // With sharing off, the hide button takes over the share button's place and shows on every
    // device. With sharing on, it has a place of its own and shows only on a pad.
    hide->setPosition(ModuleCustomConfig::disableShareKit ? share->getPosition() : kHidePosition.get());
    hide->setVisible(ModuleCustomConfig::disableShareKit || CCFileUtils_wrapper::isPad());

    removeFromParentAndCleanup(topMenu_);
    topMenu_ = hud::place(uiLayer_, Menu::create({music, share, hide}), {}, kTopMenuTag, kTopMenuTag);
}

// ---- Music

void GameSceneBase::changeMusic(Object*) {
    constexpr int kShownInGame = 2;
    // With this setting off, a press only moves on to the next tune. With it on, a tune is started
    // just when the player has no media, and then a panel or the music player opens.
    if (!GameSetting::sharedGameSetting()->getEnableQuenza()) {
        playBackgroundMusic();
        return;
    }
    if (!wrapper::CMGCMusicPlayer::mediaIsNotNull()) playBackgroundMusic();
    // The panel is tried only while the promotion is due, and the key is cleared only once the
    // panel was really made. If making it fails, the music player opens instead and the promotion
    // stays due for a later press.
    if (wrapper::getBooleanForKey(kKeyMusicPromotionDue) &&
        PublicizePanelLayer::createAboutQuenza(this, kShownInGame, nullptr)) {
        wrapper::setBooleanForKey(kKeyMusicPromotionDue, false);
    } else {
        wrapper::CMGCMusicPlayer::showMusicPlayer();
    }
}

void GameSceneBase::playBackgroundMusic() {
    constexpr int kTunes = 6;
    pauseBackgroundMusic();
    // Steps through 1 to 6 and round again: 0 gives 1, 5 gives 6, and 6 gives 1.
    musicIndex_ = musicIndex_ % kTunes + 1;
    Audio::shared().playBackgroundMusic(format("music_%d.ogg", musicIndex_), true);
}

void GameSceneBase::pauseBackgroundMusic() {
    Audio::shared().stopBackgroundMusic();
}

// ---- Screenshots

void GameSceneBase::saveImage(Object*) {
    // A press is dropped while the scene is paused, a notice is up, an earlier picture is still
    // under way or the share screen is already open.
    if (isPaused_ || isNotice_ || isScreenshotPending_ || getScene()->getChildByTag(kRootTagShareScreen)) return;
    // The picture is written only when the frame has been drawn, so it is not there yet when this
    // call returns. That is why saveImageAfter is scheduled to wait for it.
    Director::shared().saveFrameToFileOnDrawEnd(files::writablePath() + wrapper::kSnapshotFileName);
    isScreenshotPending_ = true;
    schedule(&GameSceneBase::saveImageAfter);
}

void GameSceneBase::saveImageAfter(float) {
    // The camera's flash must not get into the picture.
    if (Director::shared().isSnapshotDue()) return;
    // The snapshot is done, so the polling stops here; otherwise the next steps would run again at
    // every tick.
    unschedule(&GameSceneBase::saveImageAfter);
    uiManager_->saveImage(getTopButton(kShareTag));
}

void GameSceneBase::showShareImageLayer() {
    // Lets saveImage accept the next press.
    isScreenshotPending_ = false;
    uiManager_->showShareImageLayer();
}

void GameSceneBase::showShareRankingLayer() {
    uiManager_->showShareRankingLayer();
}

// Reads a rectangle of the frame, cut off at the right and upper edges. A width of 0 means up to
// the right edge, but only together with a height of 0; a height of 0 means up to the top with any
// width. On a frame 1024 wide, x = 1000 with width 50 reads 24 columns. A start outside the frame
// or a negative size returns false and leaves the image untouched.
bool GameSceneBase::getGameSceneFromBuffer(Image& image, int x, int y, int width, int height) {
    const int roomRight = static_cast<int>(View::shared().getFrameSize().width) - x;
    const int roomAbove = static_cast<int>(View::shared().getFrameSize().height) - y;
    const bool startsInside = x >= 0 && y >= 0 && roomRight > 0 && roomAbove > 0;
    if (!startsInside || width < 0 || height < 0 || (width == 0 && height != 0)) return false;

    image = Image::readFramebuffer(x, y, width == 0 ? roomRight : std::min(width, roomRight),
                                   height == 0 ? roomAbove : std::min(height, roomAbove));
    return true;
}

// ---- Banner ads

Node* GameSceneBase::getTopButton(int tag) const {
    // Null until loadCameraAndMusicButton has built the menu.
    return topMenu_ ? topMenu_->getChildByTag(tag) : nullptr;
}

void GameSceneBase::advertisingStart(Object*) {
    constexpr PerResolution<float> kSecondPlace{1.3f, 1.5f, 1.5f, 1.5f, 1.5f};
    constexpr PerResolution<float> kPanelLift{50, 110, 100, 50, 100};
    constexpr PerResolution<Point> kCompactPanel{{{0, -80}, {60, -130}, {0, -160}, {0, -80}, {0, -160}}};
    isShowingAd_ = true;

    if (topMenu_) {
        PlayerActorBase::sharedActor()->setisHaveAd(true);
        Node* share = getTopButton(kShareTag);
        // Picks whichever button stands at the share button's place, as the other one is hidden or
        // lives elsewhere.
        Node* shown = ModuleCustomConfig::disableShareKit ? getTopButton(kHideTag) : share;
        const float row = share->getPositionY();
        // At odds of 1 the button moves to the left edge, where 0.5 widths puts its left side at x
        // = 0, and the clock follows beside it. At other odds the music button shares the row, so
        // the button stops further right and the music button goes to three widths.
        if (odds_ == 1) {
            slideToWidths(shown, shown == share ? 0.5f : 0.4f);
            if (Node* clock = SpecialFishManage::shareManage()->getClock()) {
                slide(clock, {1.65f * clock->getContentSize().width, row + 8}, 0, SpecialFishManage::kClockMoveTag);
            }
        } else {
            Node* music = getTopButton(kMusicTag);
            slideToWidths(shown, kSecondPlace.get());
            slide(music, {3 * music->getContentSize().width, row});
        }
    }
    slide(uiManager_->getuserInfoLayer(), {0, kPanelLift.get()});
    slide(uiManager_->getCompactUserInfo(), visibleRect().leftTop() + kCompactPanel.get());
}

// Undoes advertisingStart. The odds choose the same branch as there, so the clock or the music
// button that was moved is the one brought back.
void GameSceneBase::advertisingEnd(Object*) {
    constexpr PerResolution<float> kCompactDrop{80, 150, 130, 80, 130};
    isShowingAd_ = false;
    PlayerActorBase::sharedActor()->setisHaveAd(false);

    // The buttons that live at the share button's place go back to it. With sharing on, the hide button has a place
    // of its own, which no banner takes it from; brought here, it would cover the share button.
    const Point home = hud::placeOf(ScoreBarLayer::m_ButtonItem1);
    slide(getTopButton(kShareTag), home);
    if (ModuleCustomConfig::disableShareKit) slide(getTopButton(kHideTag), home);
    if (odds_ == 1) {
        SpecialFishManage* specialFish = SpecialFishManage::shareManage();
        // The shared tag stops a move towards the banner position that is still running, in case
        // the ad ends within a second of its start.
        slide(specialFish->getClock(), specialFish->getClockHome(), 0, SpecialFishManage::kClockMoveTag);
    } else {
        slide(getTopButton(kMusicTag), hud::placeOf(ScoreBarLayer::m_ButtonItem));
    }
    slide(uiManager_->getuserInfoLayer(), {});
    // Parks the compact panel 360 to the left of the visible area.
    slide(uiManager_->getCompactUserInfo(), visibleRect().leftTop() - Point{360, kCompactDrop.get()});
    uiManager_->showUserCenterRegisterTipWithDelay(1);
}

// The timer set by showAdActionEnd is cancelled first, so that it cannot fire later for an ad that
// is already gone.
void GameSceneBase::terminateAdMobShown() {
    unschedule(&GameSceneBase::hideAdView);
    actionAfterAdHide();
    wrapper::CAdManage::hideBannerAd(kBannerAdAll);
}

// Reverses actionForAdShow: the menu and the compact panel leave first, and the full user panel
// comes back one slide later, when they are out of its way.
void GameSceneBase::actionAfterAdHide() {
    constexpr PerResolution<float> kOutOfSight{180, 360, 360, 360, 360};
    slide(topMenu_, {});
    if (Node* compact = uiManager_->getCompactUserInfo()) {
        slide(compact, {visibleRect().minX() - kOutOfSight.get(), compact->getPositionY()});
    }
    slide(uiManager_->getuserInfoLayer(), {}, kSlideTime);
}

// Runs in two steps of one second. First the full user panel leaves over the top, then the menu
// and the compact panel slide in.
void GameSceneBase::actionForAdShow() {
    constexpr PerResolution<float> kMenuWidth{185, 340, 340, 340, 340};
    const Rect screen = visibleRect();
    if (Node* panel = uiManager_->getuserInfoLayer()) slide(panel, {panel->getPositionX(), screen.maxY() + 150});
    // Shifts the whole menu left: with a screen 1024 wide and a menu width of 185, x becomes -839.
    if (topMenu_) slide(topMenu_, {kMenuWidth.get() - screen.size.width, topMenu_->getPositionY()}, kSlideTime);
    if (Node* compact = uiManager_->getCompactUserInfo()) {
        slide(compact, {screen.minX() + 20, compact->getPositionY()}, kSlideTime);
    }
    // Two slide times cover the delay and the move of the second step, so showAdActionEnd runs
    // when everything has come to rest.
    getScene()->runAction(act::sequence(act::delay(2 * kSlideTime), act::call(this, &GameSceneBase::showAdActionEnd)));
}

void GameSceneBase::showAdActionEnd() {
    wrapper::CAdManage::actionEnd();
    // The banner's time counts from the end of the slides, not from their start.
    scheduleOnce(&GameSceneBase::hideAdView, static_cast<float>(wrapper::CAdManage::getAdsDuration()));
}

void GameSceneBase::hideAdView(float) {
    wrapper::CAdManage::hideBannerAd(kBannerAdInPlay);
}
