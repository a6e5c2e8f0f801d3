// What the pages of the stage selection show: the cards, their buttons and the description of a stage.

#include "Classes/Menus/StageSelectLayer.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shell/CSpriteLayer.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;
using menus::perSet;

namespace {

constexpr int kStripTag = 30;
// These two tags tell the button of an open stage from that of a locked one.
constexpr int kPlayItemTag = 1020;
constexpr int kLockedItemTag = 1021;
constexpr int kCardZ = 8;
constexpr int kButtonZ = 9;

constexpr auto kStripY = perSet<float>(0, -15, 0);
constexpr auto kCardOffset = perSet<Point>({-2, 15}, {-2, 60}, {-2, 30});
constexpr auto kButtonY = perSet<float>(-85, -150, -187);

// On a card.
constexpr auto kFramePosition = perSet<Point>({110, 140}, {220, 280}, {230, 280});
// Measured inside the photo's frame, not on the card, because the photo is a child of the frame.
constexpr auto kPhotoCorner = perSet<Point>({10, 22}, {20, 44}, {22, 40});
constexpr auto kLeftRope = perSet<Point>({39, 238}, {78, 476}, {80, 476});
constexpr auto kRightRope = perSet<Point>({293, 238}, {586, 476}, {623, 476});
constexpr auto kTitlePosition = perSet<Point>({52, 228}, {104, 456}, {104, 456});
constexpr auto kPhotoHotSpot = perSet<Point>({100, 150}, {200, 300}, {230, 300});
constexpr auto kMapHotSpot = perSet<Point>({203, 115}, {406, 230}, {400, 240});

struct StageLook {
    /// The level from which the stage is open even if the player's record does not say so.
    int openLevel;
    // Measured on the card.
    PerResolution<Point> mapPoint;
    // Measured on the strip from the page's origin, so the mark is not a child of the card.
    PerResolution<Point> markOffset;
    /// The fish that the description shows as the stage's speciality, if any.
    const char* speciality;
};

// Indexed by page, so stage 1 is the first row. A new page needs a row here and a higher
// kPageCount.
constexpr StageLook kStages[StageSelectLayerBase::kPageCount] = {
    {10, perSet<Point>({215, 117}, {424, 250}, {430, 256}), perSet<Point>({287, 154}, {571, 355}, {736, 410}),
     "UI_selectStage_fish01.png"},
    {10, perSet<Point>({215, 117}, {424, 250}, {430, 256}), perSet<Point>({287, 154}, {571, 355}, {736, 410}), nullptr},
    {10, perSet<Point>({213, 119}, {424, 250}, {430, 256}), perSet<Point>({285, 156}, {571, 355}, {736, 410}),
     "UI_selectStage_fish02.png"},
    {15, perSet<Point>({203, 110}, {406, 240}, {406, 235}), perSet<Point>({275, 146}, {552, 345}, {714, 390}), nullptr},
};

// The description.
constexpr auto kTipHeightShare = perSet<float>(0.5f, 0.6f, 0.5f);
constexpr auto kTipCloseInset = perSet<float>(2, 4, 3);
constexpr auto kTipFontSize = perSet<float>(12, 24, 25);
constexpr auto kTipTextArea = perSet<Size>({180, 150}, {360, 300}, {330, 300});
constexpr auto kSpecialityFontSize = perSet<float>(15, 30, 30);
constexpr auto kSpecialityArea = perSet<Size>({110, 45}, {220, 90}, {200, 300});

// The left edge of a stage's page in the strip's coordinates. On a screen 480 wide, stage 3 starts
// at x 960.
Point pageOrigin(int stage) {
    return {float(stage - 1) * visibleRect().size.width, 0};
}

/// A picture of the stage in a sparkling frame.
void addPhoto(Node* card, int stage) {
    Sprite* frame = menus::place(card, menus::fileSprite("UI_selectStage_bg_0.png"), kFramePosition.get(), 12);
    // Without the frame there is nothing to hang the sparkle and the photo on, so the card goes
    // without them.
    if (!frame) return;

    const Size size = frame->getContentSize();
    const auto sparkle = [frame](const char* file, Point position) {
        Particles* particles = menus::place(frame, Particles::create(CCResource::getName(file)), position, 1);
        // Grouped particles move along with their emitter, which keeps the sparkle on the frame
        // while the strip glides.
        if (particles) particles->setPositionType(Particles::PositionType::Grouped);
    };
    // One pass does the bottom and left sides, the other the top and right. On a frame of 200 by
    // 100 the emitters stand at (100, 10) and (20, 50), then at (100, 90) and (180, 50).
    for (float edge : {0.1f, 0.9f}) {
        sparkle("lizi_kuangheng.plist", {size.width / 2, size.height * edge});
        sparkle("lizi_kuangshu.plist", {size.width * edge, size.height / 2});
    }
    menus::placeAnchored(frame, menus::fileSprite(format("UI_selectStage_%d_bg.png", stage)), kAnchorBottomLeft,
                         kPhotoCorner.get());
}

// A button that is invisible but still takes touches. The scales multiply the size of its picture;
// they are not a size in points.
MenuItem* hotSpot(Point position, float scaleX, float scaleY, Callback callback) {
    MenuItem* item = menus::frameButton("ui_touming_sp.png", "ui_touming_sp.png", std::move(callback));
    item->setOpacity(0);
    item->setPosition(position);
    item->setScaleX(scaleX);
    item->setScaleY(scaleY);
    return item;
}

Sprite* buttonFace(const char* picture, const char* caption, float captionOffset) {
    return CSpriteLayer::getButtonBoxOffsetY(CCResource::getName(picture), caption, kButtonLoadFileFrame,
                                             captionOffset);
}

}  // namespace

// Fills the strip with a card, a button and a mark for each stage. It must run before anything
// that moves the strip or reads firstButtonPosition_.
void StageSelectLayerBase::DrawHelpImages() {
    strip_ = menus::place(this, Layer::create(), {0, kStripY.get()}, kCardZ, kStripTag);
    const PlayerActor* player = PlayerActor::sharedActor();

    for (int stage = 1; stage <= kPageCount; ++stage) {
        const int page = stage - 1;
        const StageLook& look = kStages[page];
        // Either the player's record or the level is enough. At level 12 the first three stages
        // are open, while the fourth needs level 15 or an entry in the record.
        const bool open = player->isSceneOpened(page) || player->getPlayerLevel() >= look.openLevel;

        addCard(stage);
        MenuItem* button = addStageButton(stage, open, 0, buttonMenuTag(stage));
        // Marks, button menus and cards share the strip, so their tags must differ: marks use 20
        // to 80 in steps of 20, menus 31 to 34, cards 3 to 6.
        menus::place(strip_, menus::fileSprite(open ? "map_mark_1.png" : "map_mark_2.png"),
                     pageOrigin(stage) + look.markOffset.get(), kButtonZ, markTag(stage));
        // The button sits inside a menu on the strip, hence the conversion. init uses the result
        // as a position in this layer, which fits as long as the layer has not been moved from its
        // origin.
        if (stage == 1) firstButtonPosition_ = button->getParent()->convertToWorldSpace(button->getPosition());
    }
}

void StageSelectLayerBase::addCard(int stage) {
    auto* card = autoreleased(new HelpStageSelLayer);
    card->initWithBg(CCResource::getName(format("UI_selectStage_%d.png", stage)),
                     format("UI_select_topdes_%d_1.png", stage), "", false, "");
    // With the first offset, on a screen of 480 by 320 centred at (240, 160), the card of stage 2
    // lands at (240 + 480 - 2, 160 + 15) = (718, 175).
    menus::place(strip_, card, visibleRect().center() + pageOrigin(stage) + kCardOffset.get(), kCardZ, stage + 2);

    addPhoto(card, stage);
    for (Point rope : {kLeftRope.get(), kRightRope.get()}) {
        menus::placeAnchored(card, menus::frameSprite("ui_shengsuo.png"), kAnchorBottom, rope);
    }
    menus::place(card, menus::frameSprite(format("UI_select_title_%d.png", stage)), kTitlePosition.get());
    menus::place(card, menus::fileSprite("map_btn_1.png"), kStages[stage - 1].mapPoint.get(), 13);

    // Both hot spots describe the current page, whichever card they belong to.
    const Callback introduce = callback(this, &StageSelectLayerBase::sceneIntroduce);
    menus::addMenu(
        card, {hotSpot(kPhotoHotSpot.get(), 130, 100, introduce), hotSpot(kMapHotSpot.get(), 40, 40, introduce)}, 15);
}

// Serves both the first drawing and a later unlock. Whether the stage is open decides the caption,
// the box, the tag and what a press does: play, or offer to unlock.
MenuItem* StageSelectLayerBase::addStageButton(int stage, bool open, float captionOffset, int menuTag) {
    // unLockStageOK calls this after init, so the sheet is asked for again in case it has been
    // dropped since.
    menus::loadSheet(kTextSheet);
    const char* caption = open ? "UI_select_button_1.png" : "UI_select_button_3.png";
    MenuItem* button = MenuItemSprite::create(
        buttonFace(open ? "ui_button_box03_01.png" : "ui_button_box04_01.png", caption, captionOffset),
        buttonFace(open ? "ui_button_box03_02.png" : "ui_button_box04_02.png", caption, captionOffset),
        callback(this, open ? &StageSelectLayerBase::playGame : &StageSelectLayerBase::buyLayer));
    button->setTag(open ? kPlayItemTag : kLockedItemTag);
    button->setPosition(pageOrigin(stage) + Point(0, kButtonY.get()));

    // A new menu stands at the centre of the window, which is where the button is measured from.
    strip_->addChild(Menu::create({button}), kButtonZ, menuTag);
    // Keeps the controller in step with the button, since playGameByKestovaBox asks it whether to
    // play or to buy.
    KestovaController::sharedKestovaController()->setStageOpen(stage - 1, open);
    return button;
}

// Swaps the locked mark and button for open ones. The new mark carries no tag, so a second call
// for the same stage finds nothing and leaves the page alone.
void StageSelectLayerBase::unLockStageOK(int stage) {
    Node* mark = strip_->getChildByTag(markTag(stage));
    if (!mark) return;

    // Copied before the removal, which may destroy the mark.
    const Point markPosition = mark->getPosition();
    strip_->removeChild(mark);
    strip_->removeChildByTag(buttonMenuTag(stage));
    // The new menu's tag, 22 for stage 1 and 42 for stage 2, stays clear of the tags given out by
    // DrawHelpImages.
    addStageButton(stage, true, 2, markTag(stage) + 2);
    menus::place(strip_, menus::fileSprite("map_mark_1.png"), markPosition, kButtonZ);
}

// Shows one description at a time; further presses do nothing until romeveTipsLayer has cleared
// the pointer. The parts are placed around the tip's origin, which is the middle of its box.
void StageSelectLayerBase::sceneIntroduce() {
    if (descriptionTip_) return;
    const Size screen = visibleRect().size;
    Node* tip = menus::place(this, Layer::create(), {visibleRect().midX(), screen.height * kTipHeightShare.get()}, 50);
    descriptionTip_ = tip;
    const Size box = menus::place(tip, menus::tipBox(12, 7), {0, 0}, 1)->getContentSize();

    MenuItem* close = menus::closeButton(callback(this, &StageSelectLayerBase::romeveTipsLayer));
    // Lets the button overlap the right edge of the box by the inset. With a box of 300 by 200, a
    // button 40 wide and an inset of 2, its position is (168, 50).
    close->setPosition({(box.width + close->getContentSize().width) / 2 - kTipCloseInset.get(), box.height / 4});
    menus::addMenu(tip, {close});

    // The key counts from 0, so stage 1 reads "Scene0_hint".
    const std::string hint = menus::text(format("Scene%d_hint", currentPage_));
    menus::place(tip, Label::create(hint, menus::kFont, kTipFontSize.get(), kTipTextArea.get(), Align::Left),
                 {0, -0.15f * box.height}, 2);

    // Only the first and third stages have a fish. In a box of 300 by 200 the label goes to (-60,
    // -50) and the fish to (75, -40).
    if (const char* fish = kStages[currentPage_].speciality) {
        Label* label = Label::create(menus::text("SceneSpeciality"), menus::kFont, kSpecialityFontSize.get(),
                                     kSpecialityArea.get(), Align::Center, VerticalAlign::Center);
        menus::place(tip, label, {-box.width / 5, -box.height / 4}, 2);
        menus::place(tip, menus::fileSprite(fish), {box.width / 4, -box.height / 5}, 3);
    }
}

void StageSelectLayerBase::romeveTipsLayer() {
    // Clears the pointer as it takes the tip away, so calling this without a description is
    // harmless and sceneIntroduce can open a new one.
    if (Node* tip = std::exchange(descriptionTip_, nullptr)) tip->removeFromParent();
}
