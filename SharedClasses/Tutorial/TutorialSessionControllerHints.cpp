// What the lessons show over the sea: hints, the pointing finger, the skip buttons and the fish card.

#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Tutorial/TutorialScene.h"
#include "SharedClasses/Tutorial/TutorialSessionController.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCLocalizedString.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// All four are children of the same scene. The skip menu is above the hint, so its buttons stay
// visible while one is open, and the fish card covers both.
enum ZOrder { kDimZOrder = 1, kHintZOrder = 103, kSkipMenuZOrder = 116, kFishCardZOrder = 204 };
// The arrows and the word share kSkipItemTag, as they act as one button and are shown or hidden
// together.
enum Tag { kSkipMenuTag = 117, kSkipItemTag = 118, kFinishItemTag = 119 };

constexpr PerResolution<Point> kFingerFromFocus{{{-13, -16}, {-39, -34}, {-26, -32}, {-13, -16}, {-39, -34}}};
constexpr PerResolution<float> kTwoPointReach{130, 170, 260, 130, 260};
constexpr float kPointingCycle = 1.7f;
constexpr PerResolution<float> kCardAboveCentre{-16, 10, -32, -16, 10};
/// On the narrower screens the card has to leave room for the finish button.
constexpr PerResolution<float> kCardScale{0.8f, 0.8f, 0.8f, 0.8f, 1};

/// Hops from one side of a point to the other between two taps of the finger.
Action alternateAround(Point point) {
    const Point reach{kTwoPointReach.get(), 0};
    // For a point at x 500 and a reach of 130, the sprite sits at 370 for 1.7 seconds, then at 630
    // for 1.7 seconds, and starts over.
    return act::repeatForever(act::sequence(act::place(point - reach), act::delay(kPointingCycle),
                                            act::place(point + reach), act::delay(kPointingCycle)));
}

}  // namespace

void TutorialSessionController::addPointer(int fingerZOrder, int focusZOrder) {
    // The sheet has to be loaded before the two pictures are taken from it by name.
    hud::loadSheet("help_ui.plist");
    finger_ = hud::picture("finger_0001.png");
    focus_ = hud::picture("circle_0001.png");
    scene().getScene()->addChild(finger_, fingerZOrder);
    scene().getScene()->addChild(focus_, focusZOrder);
    stopTutorialHint();
}

void TutorialSessionController::playTutorialHint(Point point, bool twoPoints) {
    const auto start = [twoPoints](Sprite* sprite, Point position, const Action& pointing) {
        // Clears the earlier actions first, since pointing again would otherwise stack a second
        // endless animation on the sprite.
        sprite->stopAllActions();
        sprite->setPosition(position);
        sprite->setVisible(true);
        sprite->runAction(pointing);
        // Each sprite alternates around its own position, so the finger keeps its offset from the
        // focus on both sides.
        if (twoPoints) sprite->runAction(alternateAround(position));
    };
    hud::loadSheet("help_ui.plist");
    start(focus_, point, hud::focusAction());
    start(finger_, point + kFingerFromFocus.get(), hud::fingerAction());
}

void TutorialSessionController::stopTutorialHint() {
    for (Sprite* sprite : {finger_.get(), focus_.get()}) {
        sprite->stopAllActions();
        // The finger's visibility is also read by increaseNormalGain, which points at the ray's
        // target when the finger is hidden.
        sprite->setVisible(false);
    }
}

void TutorialSessionController::addDimLayer() {
    dimLayer_ = LayerColor::create();
    dimLayer_->setVisible(false);
    scene().getScene()->addChild(dimLayer_, kDimZOrder);
}

void TutorialSessionController::addSkipMenu(Point skipPoint, Point finishPoint) {
    const auto pulsingItem = [this](const char* picture, Point position, Tag tag) {
        // Skip and finish items share one callback; what a press does depends on checkpoint_ at
        // that moment.
        auto* item = stage::button(picture, picture, callback(this, &TutorialSessionController::skipTutorial));
        item->setPosition(position);
        item->setTag(tag);
        item->setOpacity(0);
        // Starts from opacity 0 and fades in and out for a second each, so a pulse takes 2
        // seconds.
        item->runAction(act::repeatForever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
        return item;
    };
    MenuItem* arrows = pulsingItem("ui_skip_1.png", skipPoint, kSkipItemTag);
    // Moved left by the width of the arrows, so the two pictures sit side by side whatever their
    // size.
    MenuItem* word = pulsingItem("ui_skip_3.png", skipPoint - Point(arrows->getContentSize().width, 0), kSkipItemTag);
    MenuItem* finish = pulsingItem("ui_skip_2.png", finishPoint, kFinishItemTag);
    finish->setVisible(false);
    skipMenu_ = menus::addMenu(scene().getScene(), {arrows, word, finish}, kSkipMenuZOrder);
    skipMenu_->setTag(kSkipMenuTag);
}

void TutorialSessionController::changeSkipButton() {
    for (Node* item : skipMenu_->getChildren()) {
        item->setVisible(item->getTag() == kFinishItemTag);
    }
}

void TutorialSessionController::showStrip(const char* textKey) {
    hintBack_->setHint(CCLocalizedString::localizedString(textKey));
    hintBack_->playAppear();
}

void TutorialSessionController::showHint(const std::string& text, float delay,
                                         void (TutorialSessionController::*onClose)()) {
    // Undone in two places: controlNewPosition switches shooting back on, and the closing callback
    // lifts the input block. A skip does both itself.
    scene().setCanShoot(false);
    isInputBlocked_ = true;

    auto* hint = TutorialHintLayer::layerWithHintFile(text, [this, onClose] { (this->*onClose)(); });
    hint->setVisible(false);
    hint->runAction(act::sequence(act::delay(delay), act::show()));
    // An earlier hint is removed first, so at most one child carries this tag and a touch can't
    // reach the wrong hint.
    scene().getScene()->removeChildByTag(TutorialScene::kModalHintTag);
    scene().getScene()->addChild(hint, kHintZOrder, TutorialScene::kModalHintTag);
}

void TutorialSessionController::controlNewPosition(GXControl* control, Point point) {
    // While the fish card waits to be closed, touches on the sea are ignored and its buttons lead
    // on.
    if (currentStep_ == kStepAwaitFinish) return;
    CCSessionController::controlNewPosition(control, point);
    auto* hint = scene().getScene()->getChildByTag<TutorialHintLayer>(TutorialScene::kModalHintTag);
    if (!hint || !hint->getCanClose()) return;
    // The base class has already handled this touch with shooting still off. Shooting is switched
    // on before the hint closes, so that a step started by the closing can switch it off again.
    scene().setCanShoot(true);
    hint->clickClose();
}

void TutorialSessionController::hintClosed() {
    isInputBlocked_ = false;
    // Closing this hint doesn't advance the lesson; the same advice stays on the strip while the
    // ray recharges. After a jump to another step the strip is left as that step set it.
    if (currentStep_ == kStepRayTryAgain) showStrip("Tutorial Text Step 5.2");
}

void TutorialSessionController::hintClosedForNextTutorial() {
    // Cleared before the next step runs, because that step may open something that blocks input
    // again.
    isInputBlocked_ = false;
    nextTutorial();
}

void TutorialSessionController::showFishInfo() {
    // Stays blocked until hideFishInfo, which kStepFinish runs.
    isInputBlocked_ = true;
    scene().setCanShoot(false);
    hud::loadSheet("UI_ChooseSceneText.plist");
    hud::loadSheet(menus::kButtonSheet);

    const Point centre = visibleRect().center() + Point(0, kCardAboveCentre.get());
    fishCard_ = menus::place(scene().getScene(), Node::create(), centre, kFishCardZOrder);
    fishCard_->setScale(kCardScale.get());
    const Size card = menus::place(fishCard_, hud::picture("howtoplay0.png"), {})->getContentSize();
    // Positions are fractions of the background picture, measured from its centre. On a picture of
    // 1000 by 600, (-0.48, 0.46) gives (-480, 276), near the upper left corner.
    const auto onCard = [card](float x, float y) { return Point(card.width * x, card.height * y); };
    for (const float side : {-0.44f, 0.44f}) {
        // The ropes keep their length, so that they still reach the top of the screen.
        Sprite* rope = hud::picture("ui_shengsuo.png");
        // Cancels the card's own scale: at 0.8 the rope gets 1.25, and 1.25 times 0.8 is 1.
        rope->setScale(1 / kCardScale.get());
        menus::placeAnchored(fishCard_, rope, kAnchorBottom, onCard(side, 0.48f), -1);
    }
    menus::place(fishCard_, hud::picture("ui_teach_003_1.png"), onCard(0, 0.47f));
    menus::place(fishCard_, hud::picture("ui_teach_003_2.png"), onCard(0, -0.34f));

    // Both buttons take the path of a skip, which ends the tutorial because checkpoint_ is
    // kStepFinish by the time the card is built.
    const Callback finish = callback(this, &TutorialSessionController::skipTutorial);
    MenuItem* corner = stage::button("ui_button_17.png", "ui_button_18.png", finish);
    corner->setPosition(onCard(-0.48f, 0.46f));
    corner->runAction(menus::beckon());
    MenuItem* close = stage::button("ui_button_box03_03.png", "ui_button_box03_04.png", finish);
    close->setPosition(onCard(0, -0.48f));
    menus::place(close, hud::picture("ui_closeText.png"), close->getContentSize().center(), 1);
    menus::addMenu(fishCard_, {corner, close});
}

void TutorialSessionController::hideFishInfo() {
    skipMenu_->setVisible(false);
    isInputBlocked_ = false;
    scene().setCanShoot(true);
    // Removal takes the card and its buttons off the screen, and the reset then gives up the
    // controller's own reference to it.
    if (fishCard_) fishCard_->removeFromParent();
    fishCard_.reset();
}
