// The board on the start menu that tells what gems are for.

#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/MotionSprite.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr char kTextSheet[] = "UI_GameTipText.plist";
constexpr auto kCloseItemPosition = menus::perSet<Point>({385, 255}, {770, 510}, {740, 475});
constexpr auto kSettleDistance = menus::perSet<float>(5, 10, 10);

}  // namespace

// gemTipBoard_ doubles as the sign that the tip is open, so a second request is ignored until
// removeGemTip clears it.
void StartMenuLayerBase::menu_Item8() {
    MainMenuSceneBase* home = idleMainMenu();
    if (!home || gemTipBoard_) return;
    gemTipBoard_ = menus::fileSprite("jiangli_bg.png");
    if (!gemTipBoard_) return;

    // Reached only with a board in hand, so a missing picture neither hides the menu nor blocks
    // it.
    home->beginSubLayer();
    showOnlyHand();
    buildGemTip();

    const Point centre = visibleRect().center();
    // The board belongs to the scene, not to this menu, and starts one board height above its
    // goal: with the centre at y 320 and a height of 400 it comes down from 720.
    menus::place(home->getScene(), gemTipBoard_, centre + Point(0, gemTipBoard_->getContentSize().height),
                 MainMenuSceneBase::kSubLayerZ);
    MotionSprite::layer_Down(gemTipBoard_, centre);
}

void StartMenuLayerBase::buildGemTip() {
    menus::loadSheet(kTextSheet);
    gemTipCloseItem_ = menus::backButton(callback(this, &StartMenuLayerBase::GemTipclose));
    gemTipCloseItem_->setPosition(kCloseItemPosition.get());
    menus::addMenu(gemTipBoard_, {gemTipCloseItem_}, 1)->runAction(menus::beckon());

    const Size board = gemTipBoard_->getContentSize();
    const bool pad = CCFileUtils_wrapper::isPad();
    // An anchor beyond 1 hangs the words below the board's upper edge. With 2.1, words 50 high on
    // a board of 400 reach from y 295 to 345 before they settle.
    Sprite* words = menus::placeAnchored(gemTipBoard_, menus::frameSprite("baoshi_tishi.png"),
                                         {0.5f, pad ? 2.2f : 2.1f}, {board.width / 2, board.height});
    Sprite* picture = menus::placeAnchored(gemTipBoard_, menus::fileSprite("vs_xuanchuan.png"),
                                           {0.5f, pad ? -0.1f : -0.15f}, {board.width / 2, 0});
    for (Sprite* part : {words, picture}) {
        if (part) part->runAction(act::spawn(act::fadeIn(1), act::moveBy(1, {0, -kSettleDistance.get()})));
    }
}

// The board is removed only when it has risen, so gemTipBoard_ stays set during the movement.
void StartMenuLayerBase::GemTipclose() {
    const Point from = gemTipBoard_->getPosition();
    MotionSprite::layer_upward(gemTipBoard_, from, from + Point(0, gemTipBoard_->getContentSize().height),
                               act::call(this, &StartMenuLayerBase::removeGemTip));
    gemTipCloseItem_->selected();
}

void StartMenuLayerBase::removeGemTip() {
    menus::unloadSheet(kTextSheet);
    showAllAgain();
    if (MainMenuSceneBase* home = MainMenuSceneBase::current()) home->endSubLayer();
    gemTipCloseItem_ = nullptr;
    // The member is cleared before the board leaves its parent, as that can destroy it together
    // with the close item.
    std::exchange(gemTipBoard_, nullptr)->removeFromParent();
}

void StartMenuLayerBase::showOnlyHand() {
    // The board has no hand of its own, so the remote goes on steering this menu's, which must be seen above it.
    for (const Ref<Node>& child : getChildren()) {
        // Children that were already invisible are not recorded, so showAllAgain does not reveal
        // them by mistake.
        if (!child->isVisible() || child->getTag() == KestovaController::kCursorTag) continue;
        child->setVisible(false);
        hiddenForGemTip_.push_back(child);
    }
    setVisible(true);
    setZOrder(MainMenuSceneBase::kSubLayerZ + 1);
}

void StartMenuLayerBase::showAllAgain() {
    // Taking the list out leaves it empty for the next tip, and its references keep the children
    // alive until they are shown.
    for (const Ref<Node>& child : std::exchange(hiddenForGemTip_, {})) {
        child->setVisible(true);
    }
    setZOrder(MainMenuSceneBase::kStartMenuZ);
}
