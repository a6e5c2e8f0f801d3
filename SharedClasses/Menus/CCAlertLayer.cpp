#include "SharedClasses/Menus/CCAlertLayer.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "SuperWeaponSelect.plist";

Sprite* captionedFace(const std::string& file, const std::string& caption) {
    Sprite* face = Sprite::create(file);
    if (face) menus::place(face, Label::create(caption, menus::kFont, 16), face->getContentSize().center());
    return face;
}

}  // namespace

CCAlertLayer::~CCAlertLayer() {
    menus::unloadSheet(kSheet);
}

bool CCAlertLayer::initWithTitle(const std::string& title, const std::string& text, const std::string& backgroundFile,
                                 const std::string& buttonNormalFile, const std::string& buttonSelectedFile,
                                 const std::string& buttonText, Handler callback) {
    if (!initWithColor(menus::kDimColor)) return false;
    menus::loadSheet(kSheet);
    okCallback_ = std::move(callback);

    // Without its picture the box still shows its texts and its button, which the caller waits for.
    Sprite* box = Sprite::create(backgroundFile);
    if (!box) box = Sprite::create();
    setBackgroundSprite(box);
    menus::place(this, box, hiddenPosition());
    const Size size = box->getContentSize();
    const float middle = size.width / 2;

    textLabel_ = Label::create(text, menus::kFont, 20, {size.width * 0.8f, size.height / 2 + 12});
    menus::place(box, textLabel_.get(), {middle, 72});
    titleLabel_ = Label::create(title, menus::kFont, 18);
    menus::place(box, titleLabel_.get(), {middle, size.height - titleLabel_->getContentSize().height - 5});
    menus::place(box, menus::frameSprite("ui_lightning_1.png"), {middle, size.height * 2 / 3}, 15);

    MenuItem* button =
        MenuItemSprite::create(captionedFace(buttonNormalFile, buttonText),
                               captionedFace(buttonSelectedFile, buttonText), [this](Node* item) { dismiss(item); });
    menus::place(box, Menu::create({button}), {middle, button->getContentSize().height + 8});
    return true;
}

Point CCAlertLayer::hiddenPosition() const {
    return {getContentSize().width / 2, getContentSize().height + backgroundSprite_->getContentSize().height};
}

void CCAlertLayer::show() {
    setVisible(true);
    if (!backgroundSprite_) return;
    backgroundSprite_->runAction(act::easeExponentialOut(act::moveTo(kSlideTime, getContentSize().center())));
}

void CCAlertLayer::dismiss(Object* sender) {
    if (!backgroundSprite_) return;
    backgroundSprite_->runAction(act::sequence(act::easeExponentialIn(act::moveTo(kSlideTime, hiddenPosition())),
                                               act::call(this, &CCAlertLayer::end)));
}

void CCAlertLayer::end() {
    removeAndCall(okCallback_);
}

void CCAlertLayer::removeAndCall(Handler handler) {
    const Ref<CCAlertLayer> alive = this;
    removeFromParent();
    if (handler) handler();
}
