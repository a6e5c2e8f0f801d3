/*
 * Pops up a box holding a text and one or two buttons, and takes it away again. Both init methods
 * build it through `buildBox`, which replaces the content layer with a new one and lets it spring
 * open. Closing starts a shrinking animation that ends in `removeNoticeLayer`, where the content
 * leaves its parent and the menu or the play scene is told. The buttons call into this object, so
 * it has to outlive its content.
 */
#include "SharedClasses/Menus/GameNoticeLayer.h"

#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr char kBoxPicture[] = "ui_box_12.png";
constexpr char kButton[] = "ui_button_box03_03.png";
constexpr char kPressedButton[] = "ui_button_box03_04.png";
constexpr float kSmallScale = 0.2f;
constexpr float kOvershootScale = 1.2f;
// Counted in bytes. A shorter text gives way to the default notice, but only once its version has
// been marked as read.
constexpr std::size_t kShortestNotice = 6;

constexpr PerResolution<float> kMenuFontSize{16, 25, 25, 16, 25};
constexpr PerResolution<float> kPlayFontSize{12, 22, 24, 12, 22};
constexpr PerResolution<float> kButtonHeightShare{0.2f, 0.25f, 0.25f, 0.2f, 0.25f};

// Places are shares of the box size: in a box 400 wide, a `widthShare` of 0.3 puts the button at x
// = 120. The face is a sprite of its own in the box, laid over the button at the same position
// after the menu is added.
void addButton(Node* box, float widthShare, const char* picture, const char* face, Callback callback) {
    const Size size = box->getContentSize();
    MenuItem* button = menus::frameButton(picture, kPressedButton, std::move(callback));
    button->setPosition({size.width * widthShare, size.height * kButtonHeightShare.get()});
    menus::addMenu(box, {button});
    menus::place(box, menus::frameSprite(face), button->getPosition());
}

}  // namespace

GameNoticeLayer::~GameNoticeLayer() {
    // The content's buttons call this object.
    if (content_) content_->removeFromParent();
    menus::unloadSheet(menus::kButtonSheet);
}

void GameNoticeLayer::initWithNoticeLayerByText(const std::string& text, MainMenuSceneBase* mainMenu) {
    onMainMenu_ = true;
    mainMenu_ = mainMenu;
    // This reference to itself holds the notice until `removeNoticeLayer` resets it, so the caller
    // need not keep one.
    selfWhileShown_ = this;
    menus::loadSheet("UI_GameText.plist");
    Sprite* box = buildBox(text, kMenuFontSize.get(), 0.8f);
    addButton(box, 0.5f, kButton, TutorialConfirmLayer::kOkFace, callback(this, &GameNoticeLayer::closeNoticeLayer));
}

void GameNoticeLayer::initWithNoticeLayer() {
    GameSceneBase* scene = GameSceneBase::shareGameSceneBase();
    if (!scene || !scene->getScene()) return;
    onMainMenu_ = false;

    // `takeServerText` also sets `webAddress_`, so it has to run before the choice of buttons
    // below.
    Sprite* box = buildBox(takeServerText(), kPlayFontSize.get(), 0.7f);
    scene->getScene()->addChild(content_, 100);

    const Callback close = callback(this, &GameNoticeLayer::closeNoticeLayer);
    // The second button appears only if there is an address and the device can open it. Otherwise
    // a single centred button closes the notice.
    if (!webAddress_.empty() && wrapper::canOpenURL(webAddress_)) {
        addButton(box, 0.3f, kPressedButton, TutorialConfirmLayer::kCancelFace, close);
        addButton(box, 0.7f, kButton, "font_jiesuo_look.png", callback(this, &GameNoticeLayer::download));
    } else {
        addButton(box, 0.5f, kPressedButton, TutorialConfirmLayer::kOkFace, close);
    }
}

// An unread version is returned as it stands, however short, and marked as read. With version 3
// stored and 2 read, the first call stores 3 and returns the text; on the next call 3 < 3 fails,
// so a text of two bytes is replaced by the default one and its address is dropped. On a first run
// both versions are 0, and an empty text gives the default as well.
std::string GameNoticeLayer::takeServerText() {
    const std::string text = wrapper::getStringForKey(kKeyNoticeText, "");
    const int version = wrapper::getIntegerForKey(kKeyNoticeVersion, 0);
    if (wrapper::getIntegerForKey(kKeyNoticeVersionRead, 0) < version) {
        wrapper::setIntegerForKey(kKeyNoticeVersionRead, version);
        wrapper::synchronize();
    } else if (text.size() < kShortestNotice) {
        webAddress_.clear();
        return menus::text("DEFAULT_NOTICE");
    }
    webAddress_ = wrapper::getStringForKey("K_NOTICE_URL", "");
    return text;
}

Sprite* GameNoticeLayer::buildBox(const std::string& text, float fontSize, float textTop) {
    menus::loadSheet(menus::kButtonSheet);
    // An object can be shown again: the closing flag is cleared and an earlier box leaves the
    // screen before the new one is made.
    closing_ = false;
    if (content_) content_->removeFromParent();
    content_ = Layer::create();
    content_->setScale(kSmallScale);
    // From 0.2 the box grows past its size to 1.2, then settles at 1, in 0.23 seconds altogether.
    content_->runAction(act::sequence(act::scaleTo(0.15f, kOvershootScale), act::scaleTo(0.08f, 1)));

    Sprite* box = menus::fileSprite(kBoxPicture);
    // Without its picture the box becomes an empty sprite, so the text and the buttons still have
    // a parent.
    if (!box) box = Sprite::create();
    menus::place(content_.get(), box, visibleRect().center());
    const Size size = box->getContentSize();
    menus::place(box, menus::fileSprite("ui_teach_002_1.png"), {size.width * 0.03f, size.height * 0.95f});

    Label* label = Label::create(text, menus::kFont, fontSize, {size.width * 0.7f, 0});
    label->setColor(menus::kInkColor);
    // Anchored at its top, the text hangs from `textTop` of the box height, and a longer one
    // reaches further down.
    menus::placeAnchored(box, label, kAnchorTop, {size.width / 2, size.height * textTop});
    return box;
}

void GameNoticeLayer::closeNoticeLayer() {
    // A second tap during the shrinking finds `closing_` already true and returns, so the removal
    // is not started twice.
    if (!content_ || std::exchange(closing_, true)) return;
    content_->stopAllActions();
    content_->runAction(act::sequence(act::scaleTo(0.08f, kOvershootScale), act::scaleTo(0.15f, kSmallScale),
                                      act::call(this, &GameNoticeLayer::removeNoticeLayer)));
}

void GameNoticeLayer::download() {
    if (webAddress_.empty()) return;
    wrapper::openURL(webAddress_);
    closeNoticeLayer();
}

void GameNoticeLayer::removeNoticeLayer() {
    // Resetting `selfWhileShown_` can drop the last reference to this object. `alive` holds it
    // until the method has finished with its members.
    const Ref<GameNoticeLayer> alive = this;
    selfWhileShown_.reset();
    closing_ = false;
    if (content_) content_->removeFromParent();
    TextureCache::shared().remove(CCResource::getName(kBoxPicture));

    GameSceneBase* scene = GameSceneBase::shareGameSceneBase();
    if (onMainMenu_ && mainMenu_) mainMenu_->setIsSubLayer(false);
    if (!onMainMenu_ && scene) scene->hideNotice();
    if (scene) scene->updateNoticeState();
}
