/*
 * Shows a message box with one or two buttons that slides in over a dimmed layer. open builds the
 * box through initWithTitle, adds it to the parent and calls show, which makes it accept presses
 * only after it has arrived. Buttons go through dismiss or cancel to press, which runs the
 * caller's handler and leaves closing to it. hide slides the box out and ends in removeSelf, which
 * releases the button sheet that initWithTitle loaded.
 */
#include "SharedClasses/Menus/TutorialConfirmLayer.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kMessageFontSize{10, 20, 20, 10, 20};
constexpr PerResolution<float> kMessageExtraHeight{15, 35, 30, 15, 35};
constexpr PerResolution<float> kButtonFontSize{14, 16, 16, 14, 16};
constexpr PerResolution<float> kSmallTextScale{1.5f, 2, 3, 1.5f, 2};
constexpr PerResolution<float> kLargeTextScale{1.6f, 4, 3.2f, 1.6f, 4};
constexpr PerResolution<float> kSingleButtonHeight{0.2f, 0.25f, 0.2f, 0.2f, 0.25f};
constexpr auto kStartOffset = menus::perSet<Point>({11, -15}, {22, -30}, {22, -30});

// The OK offsets are subtracted from the middle of the board's foot, the cancel offsets added to it.
constexpr auto kOkOffset = menus::perSet<Point>({44, -15}, {88, -8}, {84, -45});
// The heights carry opposite signs because one offset is subtracted and the other added: -15 and
// 15 both put their button 15 above the foot point. Keep such pairs matched, or the buttons sit at
// different heights.
constexpr auto kCancelOffset = menus::perSet<Point>({40, 15}, {80, 8}, {80, 45});
constexpr auto kOwnBoardOkOffset = menus::perSet<Point>({54, 8}, {108, 16}, {84, 102});
constexpr auto kOwnBoardCancelOffset = menus::perSet<Point>({70, -8}, {140, -16}, {118, -102});

constexpr PerResolution<float> kFishScale{1, 0.7f, 0.7f, 1, 0.7f};
constexpr PerResolution<Point> kFishPosition{{{5, 170}, {30, 400}, {20, 340}, {5, 170}, {20, 340}}};

MenuItemSprite* blankButton(Callback callback) {
    return menus::frameButton("ui_button_box03_03.png", "ui_button_box03_04.png", std::move(callback));
}

/// Places a button on the box and gives it its face: a picture above it, or else text on both of its sides.
void dressButton(Node* box, MenuItemSprite* button, Point position, const std::string& face, float textScale) {
    button->setPosition(position);
    const Size size = button->getContentSize();

    // The face is tried as a frame name first and taken as text only if no such frame is loaded.
    // The picture is a child of the box, not of the button.
    if (SpriteFrame* frame = SpriteFrameCache::shared().find(face)) {
        Sprite* picture = menus::place(box, Sprite::createWithFrame(frame), position, 10);
        const float width = picture->getContentSize().width;
        // A picture wider than the button shrinks to nine tenths of its width: 150 on a button of
        // 100 gets the scale 0.6 and is drawn 90 wide.
        if (width > size.width) picture->setScale(size.width * 0.9f / width);
        return;
    }
    // Each side gets its own label, because a node can have only one parent.
    for (Node* side : {button->getNormalImage(), button->getSelectedImage()}) {
        if (!side) continue;
        Label* label = Label::create(face, menus::kFont, kButtonFontSize.get());
        label->setScale(textScale);
        menus::place(side, label, size.center());
    }
}

}  // namespace

// The parent owns the box, so the returned pointer is good only until the box is removed. show has
// already been called on it.
TutorialConfirmLayer* TutorialConfirmLayer::open(Node* parent, int zOrder, const std::string& text,
                                                 const std::string& okFace, const std::string& cancelFace,
                                                 Handler okCallback, Handler cancelCallback, Sprite* backgroundSprite) {
    auto* box = autoreleased(new TutorialConfirmLayer);
    box->initWithTitle("", text, CCResource::getName("ui_box_12.png"), "", "", okFace, cancelFace,
                       std::move(okCallback), std::move(cancelCallback), backgroundSprite);
    parent->addChild(box, zOrder);
    box->show();
    return box;
}

bool TutorialConfirmLayer::initWithTitle(const std::string& title, const std::string& text,
                                         const std::string& backgroundFile, const std::string& buttonNormalFile,
                                         const std::string& buttonSelectedFile, const std::string& okFace,
                                         const std::string& cancelFace, Handler okCallback, Handler cancelCallback,
                                         Sprite* backgroundSprite) {
    // The sheet comes first because the buttons and picture faces are looked up in its frames;
    // removeSelf is the matching release.
    menus::loadSheet(menus::kButtonSheet);
    if (!initWithColor(menus::kDimColor)) return false;
    setTouchEnabled(true);
    active_ = false;
    okCallback_ = std::move(okCallback);
    // The callbacks must be stored before addButtons, which decides by cancelCallback_ whether
    // there is a second button.
    cancelCallback_ = std::move(cancelCallback);

    const bool ownBoard = backgroundSprite != nullptr;
    Sprite* box = ownBoard ? backgroundSprite : Sprite::create(backgroundFile);
    // Without its picture the box still has to offer its buttons, or the guard would block the game for good.
    setBackgroundSprite(box ? box : Sprite::create());
    menus::placeAnchored(this, getBackgroundSprite(), kAnchorCentre, hiddenPosition() + kStartOffset.get());

    addMessage(text, ownBoard);
    addButtons(okFace, cancelFace, ownBoard);
    initFishImage();
    setVisible(false);
    return true;
}

void TutorialConfirmLayer::addMessage(const std::string& text, bool ownBoard) {
    const Size size = getBackgroundSprite()->getContentSize();
    // On a board of 400 by 300 with an extra height of 35, the text area is 240 by 185, or 280 by
    // 185 on the caller's own board.
    const Size area{size.width * (ownBoard ? 0.7f : 0.6f), size.height / 2 + kMessageExtraHeight.get()};
    Label* label =
        Label::create(text, menus::kFont, kMessageFontSize.get(), area, Align::Center, VerticalAlign::Center);
    label->setColor(menus::kInkColor);
    setTextLabel(label);
    menus::place(getBackgroundSprite(), label, {size.width / 2 + (ownBoard ? 10 : 0), size.height * 0.55f}, 1);
}

void TutorialConfirmLayer::addButtons(const std::string& okFace, const std::string& cancelFace, bool ownBoard) {
    Sprite* box = getBackgroundSprite();
    const Size size = box->getContentSize();
    const float okTextScale = (ownBoard ? kLargeTextScale : kSmallTextScale).get();

    MenuItemSprite* ok = blankButton([this](Node* item) { dismiss(item); });
    // Without a cancel handler the box has a single centred button and cancelFace is ignored. On a
    // board 300 high, a factor of 0.25 puts it at y 75.
    if (!cancelCallback_) {
        dressButton(box, ok, {size.width / 2, size.height * kSingleButtonHeight.get()}, okFace, okTextScale);
        menus::addMenu(box, {ok});
        return;
    }

    MenuItemSprite* no = blankButton([this](Node* item) { cancel(item); });
    // The foot point lies one button height above the board's lower edge. For a board 400 wide and
    // a button 60 high it is (200, 60), so the offsets (44, -15) and (40, 15) give OK (156, 75)
    // and cancel (240, 75).
    const Point foot{size.width / 2, ok->getContentSize().height};
    dressButton(box, ok, foot - (ownBoard ? kOwnBoardOkOffset : kOkOffset).get(), okFace, okTextScale);
    dressButton(box, no, foot + (ownBoard ? kOwnBoardCancelOffset : kCancelOffset).get(), cancelFace,
                kLargeTextScale.get());
    menus::addMenu(box, {ok, no});
}

void TutorialConfirmLayer::initFishImage() {
    Sprite* fish = menus::place(getBackgroundSprite(), menus::fileSprite("ui_teach_002_1.png"), kFishPosition.get());
    // The fish is decoration, so the box does without it when the picture is missing.
    if (fish) fish->setScale(kFishScale.get());
}

void TutorialConfirmLayer::justInit() {
    setTouchEnabled(true);
}

void TutorialConfirmLayer::registerWithTouchDispatcher() {
    // The box's own menu has the same priority but registers later, so it is asked first.
    Input::shared().addTargeted(this, Menu::kTouchPriority, true);
}

// activate runs only after the slide, so a tap meant for the screen below cannot hit a button that
// is still arriving.
void TutorialConfirmLayer::show() {
    setVisible(true);
    if (Sprite* box = getBackgroundSprite()) {
        box->runAction(act::sequence(act::easeExponentialOut(act::moveTo(kSlideTime, visibleRect().center())),
                                     act::call(this, &TutorialConfirmLayer::activate)));
    }
}

void TutorialConfirmLayer::hide() {
    // Presses are refused from the start of the slide, so no handler runs from a button on its way
    // out.
    active_ = false;
    Sprite* box = getBackgroundSprite();
    if (!box) return removeSelf();

    // A box that is still on its way in must not wake up on its way out.
    box->stopAllActions();
    // Calling hide again restarts the slide and drops the pending removeSelf, so the sheet is
    // still released once.
    box->runAction(act::sequence(act::easeExponentialIn(act::moveTo(kSlideTime, hiddenPosition())),
                                 act::call(this, &TutorialConfirmLayer::removeSelf)));
}

void TutorialConfirmLayer::removeSelf() {
    menus::unloadSheet(menus::kButtonSheet);
    // Comes last, because leaving the parent can destroy this object.
    removeFromParent();
}

// Takes the cancel handler without a button press and does not go through press, so the test of
// active_ there is not made.
void TutorialConfirmLayer::endWithCancel() {
    removeAndCall(cancelCallback_);
}

void TutorialConfirmLayer::dismiss(Object* sender) {
    press(okCallback_);
}

void TutorialConfirmLayer::cancel(Object* sender) {
    press(cancelCallback_);
}

// A press is dropped while the box is sliding or when there is no handler. The box is not hidden
// here, so a handler that wants it gone has to close it.
void TutorialConfirmLayer::press(Handler handler) {
    // The handler is a copy, because it often destroys the box.
    if (active_ && handler) handler();
}
