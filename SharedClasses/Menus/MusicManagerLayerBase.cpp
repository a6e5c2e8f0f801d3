/*
 * Builds the sliding music panel and keeps its buttons, title and state label in step with the
 * platform's player. Button presses go out to Player, and a state comes back in through
 * resetMusicPlayStat as one number that holds both the source and whether it plays. The panel's x
 * position doubles as its open or closed state, so there is no separate flag. A timer closes the
 * panel again, and isStartMenu_ decides which of the two timer methods takes effect.
 */
#include "SharedClasses/Menus/MusicManagerLayerBase.h"

#include <cmath>

#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shell/CSpriteLayer.h"
#include "bridge/Device.h"
#include "bridge/MusicPlayer.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "sdk/Settings.h"

using namespace engine;
using Player = wrapper::GamePreferenceBase_wrapper;

namespace {

constexpr char kSheet[] = "IpodPlayer_ui.plist";
constexpr char kJapaneseSheet[] = "IpodPlayer_ui_1.plist";
constexpr int kTitleTag = 1;
constexpr float kSlideTime = 0.6f;
constexpr float kEaseRate = 0.6f;

// How long the panel stays after it was opened or touched, and after a button was pressed.
constexpr float kStayTime = 5;
constexpr float kStayTimeAfterPress = 4;

// The x of the panel's centre while it is out of sight to the left. moveGameSceneBred compares
// with exactly this value.
constexpr PerResolution<float> kClosedX{-125, -250, -250, -125, -250};
constexpr Rect kTabletCorner{0, 386, 150, 200};
constexpr Rect kPhoneCorner{0, 100, 75, 100};

/// The panel is laid out for the smallest resource set.
constexpr PerResolution<float> kScale{1, 2, 2, 1, 2};

// Turns a position in the smallest set's layout into the current one: where the scale is 2, at(60,
// 160) is (120, 320).
Point at(float x, float y) {
    return Point(x, y) * kScale.get();
}

bool isJapanese() {
    return CCResource::getLanguageType() == kLanguageJapanese;
}

void loadSheets() {
    if (isJapanese()) menus::loadSheet(kJapaneseSheet);
    menus::loadSheet(kSheet);
}

Label* caption(const char* text) {
    return Label::create(text, menus::kFont, 12 * kScale.get());
}

MenuItem* plainItem(Node* face) {
    return MenuItemSprite::create(face, nullptr);
}

/// A source's button: dark in its first state and glowing in its second.
MenuItemToggle* sourceToggle(const char* dark, const char* glowing, const char* sign, Callback callback) {
    return MenuItemToggle::create({plainItem(CSpriteLayer::getButtonBox(dark, sign, kButtonLoadFrameFrame)),
                                   plainItem(CSpriteLayer::getButtonBox(glowing, sign, kButtonLoadFrameFrame))},
                                  std::move(callback));
}

}  // namespace

bool MusicManagerLayerBase::init() {
    if (!Layer::init()) return false;
    loadSheets();
    background_ = menus::frameSprite("cd_bg.png");
    // The empty sprite stands in for a missing picture, because the rest of the class uses
    // background_ without a null check.
    if (!background_) background_ = Sprite::create();
    menus::place(this, background_.get(), {kClosedX.get(), 0});

    if (Sprite* lid = menus::place(background_.get(), menus::frameSprite("cd_upbg_0.png"), at(60, 160))) {
        menus::place(lid, menus::frameSprite("cd_upbg_2.png"), at(155, 58.5f));
    }
    addControls();
    showTitle(ostSpriteWithText());
    // resetMusicPlayStat uses this label and the toggles unchecked, so all of them exist before
    // the player is asked to refresh its state.
    playStateLabel_ = menus::place(background_.get(), caption("Playing"), at(65, 105));

    setTouchEnabled(true);
    Player::refreshCurrentMusicState();
    return true;
}

void MusicManagerLayerBase::addControls() {
    using Panel = MusicManagerLayerBase;
    pauseToggle_ = MenuItemToggle::create(
        {plainItem(menus::frameSprite("play_cd.png")), plainItem(menus::frameSprite("pause_cd.png"))},
        callback(this, &Panel::pauseMusic));
    playlistToggle_ = sourceToggle("shadow.png", "glow.png", "vx33_bg.png", callback(this, &Panel::vX33MusicSwitch));
    ostToggle_ = sourceToggle("shadow.png", "glow.png", "ISO_bg.png", callback(this, &Panel::ostMusicSwitch));
    libraryToggle_ =
        sourceToggle("ipod_shadow.png", "ipod_glow.png", "ipod.png", callback(this, &Panel::playItunesMusic));
    MenuItem* next = menus::frameButton("next_cd.png", "next_cd.png", callback(this, &Panel::playNextMusic));

    menu_ = menus::addMenu(background_, {}, 1);
    menus::place<Node>(menu_, libraryToggle_, at(110, 160));
    menus::place<Node>(menu_, pauseToggle_, at(45, 50));
    menus::place<Node>(menu_, next, at(82, 50));
    menus::place<Node>(menu_, ostToggle_, at(45, 171));
    // In other languages the playlist toggle is created but never joins the menu. The Ref member
    // then keeps it alive for the getter.
    if (isJapanese()) {
        menus::place<Node>(menu_, playlistToggle_, at(45, 135));
        menus::place(menu_, menus::frameButton("ISO_bg_jp.png", "ISO_bg_jp.png", callback(this, &Panel::japaneseMusic)),
                     at(119, 50));
    }
    setMusicState(kSourceOst);
}

void MusicManagerLayerBase::onEnter() {
    Layer::onEnter();
    Player::refreshCurrentMusicState();
}

Node* MusicManagerLayerBase::ostSpriteWithText() {
    // In Japanese the OST goes by the same caption as the library.
    if (isJapanese()) return iPodSpriteWithText();
    Label* title = caption("OST");
    if (Sprite* logo = menus::frameSprite("logo_title.png")) {
        logo->setScale(0.6f);
        const Size size = title->getContentSize();
        // The logo is a child of the caption, so it moves and disappears with it. It starts 3
        // layout units after the text.
        menus::placeAnchored(title, logo, kAnchorLeft, {size.width + at(3, 0).x, size.height / 2});
    }
    return title;
}

Node* MusicManagerLayerBase::iPodSpriteWithText() {
    return caption("iPod");
}

Node* MusicManagerLayerBase::vx33SpriteWithSprite() {
    Sprite* title = menus::frameSprite(isJapanese() ? "CD-1.png" : "vx33.png");
    if (title) {
        const Size size = title->getContentSize();
        menus::placeAnchored(title, menus::frameSprite(isJapanese() ? "CD-2.png" : "lonely.png"), {0, 0.5f},
                             {size.width, size.height / 2});
    }
    return title;
}

void MusicManagerLayerBase::showTitle(Node* title) {
    // The old title has to go first, or the two would lie on top of each other.
    background_->removeChildByTag(kTitleTag);
    menus::place(background_.get(), title, at(48, 80), 0, kTitleTag);
}

void MusicManagerLayerBase::resetMusicPlayStat(int state) {
    // Numbers outside PlayState are ignored, so the arithmetic below yields a valid Source.
    if (state < kOstPlaying || state > kLibraryPaused) return;
    loadSheets();
    // This relies on the enum listing a playing and a paused state for each source, in the order
    // of Source. For kPlaylistPaused, which is 4, (4 - 1) / 2 = 1 is the playlist, and the
    // remainder 1 means paused.
    const int source = (state - kOstPlaying) / 2;
    const bool playing = (state - kOstPlaying) % 2 == 0;

    playStateLabel_->setString(playing ? "Playing" : "Pause");
    showTitle(source == kSourceOst        ? ostSpriteWithText()
              : source == kSourcePlaylist ? vx33SpriteWithSprite()
                                          : iPodSpriteWithText());
    // Index 1 is the pause face. The OST keeps it in both of its states, the other sources only
    // while they play.
    pauseToggle_->setSelectedIndex(playing || source == kSourceOst ? 1 : 0);
    setMusicState(source);
}

void MusicManagerLayerBase::setMusicState(int source) {
    // The OST button also glows for the playlist, since only the library turns it dark.
    ostToggle_->setSelectedIndex(source == kSourceLibrary ? 0 : 1);
    libraryToggle_->setSelectedIndex(source == kSourceLibrary ? 1 : 0);
}

float MusicManagerLayerBase::openX() const {
    // With its centre at half its width, the panel's left edge lies at x 0.
    return background_->getContentSize().width / 2;
}

bool MusicManagerLayerBase::isMusicDisplay() const {
    // The tolerance absorbs rounding at the end of a slide. A panel that is still moving does not
    // count as open.
    return std::abs(background_->getPositionX() - openX()) < 0.001f;
}

void MusicManagerLayerBase::bredGameSceneFadeIn() {
    // Over the start menu this does nothing, and delMenuTime has to set the timer.
    delTime(kStayTime);
    background_->runAction(act::easeIn(act::moveTo(kSlideTime, {openX(), 0}), kEaseRate));
}

void MusicManagerLayerBase::bredGameSceneFadeOut() {
    background_->runAction(act::easeOut(act::moveTo(kSlideTime, {kClosedX.get(), 0}), kEaseRate));
    // Without this the closing timer would stay scheduled after the panel has gone.
    unschedule(&MusicManagerLayerBase::bredGameSceneFadeOutLater);
}

void MusicManagerLayerBase::moveGameSceneBred() {
    isStartMenu_ = false;
    // A panel in mid-slide matches neither test, so the call leaves its motion alone.
    if (background_->getPositionX() == kClosedX.get()) {
        bredGameSceneFadeIn();
    } else if (isMusicDisplay()) {
        bredGameSceneFadeOut();
    }
}

void MusicManagerLayerBase::closeAfter(float seconds) {
    // A timer that is scheduled again keeps its clock, and the wait has to start over.
    unschedule(&MusicManagerLayerBase::bredGameSceneFadeOutLater);
    schedule(&MusicManagerLayerBase::bredGameSceneFadeOutLater, seconds);
}

void MusicManagerLayerBase::delTime(float seconds) {
    if (!isStartMenu_) closeAfter(seconds);
}

void MusicManagerLayerBase::delMenuTime(float seconds) {
    // The guard is the opposite of the one in delTime, so for any state exactly one of the two
    // acts.
    if (!isStartMenu_) return;
    background_->runAction(act::easeOut(act::fadeTo(0.5f, 255), kEaseRate));
    closeAfter(seconds);
}

void MusicManagerLayerBase::stayAfterPress() {
    // Both are called because only one takes effect: 4 s in a game, 5 s over the start menu.
    delTime(kStayTimeAfterPress);
    delMenuTime(kStayTime);
}

void MusicManagerLayerBase::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, 0, false);
}

bool MusicManagerLayerBase::ccTouchBegan(const Touch& touch) {
    if (isMusicDisplay()) {
        // The panel is already in place, so the slide moves it nowhere. The call matters for
        // restarting the closing timer in a game.
        bredGameSceneFadeIn();
        return false;
    }
    // The corner is compared with the touch's own location, not converted to the panel's space.
    if (!(CCFileUtils_wrapper::isPad() ? kTabletCorner : kPhoneCorner).contains(touch.location)) return false;
    delMenuTime(kStayTime);
    return true;
}

void MusicManagerLayerBase::pauseMusic() {
    // The volume is read before the switch and written back after it, so pausing or resuming
    // leaves the player's setting as it was.
    const float volume = Audio::shared().getBackgroundMusicVolume();
    Player::setMusicEnable(pauseToggle_->getSelectedIndex() == 1, true);
    Audio::shared().setBackgroundMusicVolume(volume);
    stayAfterPress();
}

void MusicManagerLayerBase::playNextMusic() {
    stayAfterPress();
    Player::playNextMusic();
}

void MusicManagerLayerBase::ostMusicSwitch() {
    Player::playOST();
}

void MusicManagerLayerBase::vX33MusicSwitch() {
    Player::playVX33();
}

void MusicManagerLayerBase::playItunesMusic() {
    Player::userSelectMusicFiles();
    Player::refreshCurrentMusicState();
    stayAfterPress();
}

void MusicManagerLayerBase::japaneseMusic() {
    Player::playVX33();
    wrapper::openWeb(settings::kAlbumStoreAddress);
}
