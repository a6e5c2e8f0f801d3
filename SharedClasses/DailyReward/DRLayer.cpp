/*
 * Builds the daily-reward board from a model, keeps its counters in step with that model and takes
 * the board down when no chest is left. initWithModel loads the sheets and lays out the pictures,
 * labels, bar and chest cells. Opened chests report to chestOpened, which refreshes the counts
 * and, at zero, starts the timed reveal and close. removeSelf then hands back to the play scene,
 * lets go the starfish that were won, and may bring up a promotion or a banner.
 */
#include "SharedClasses/DailyReward/DRLayer.h"

#include <algorithm>

#include "SharedClasses/DailyReward/DRChestSprite.h"
#include "SharedClasses/DailyReward/DailyRewardController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "bridge/AdManage.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;
using menus::perSet;

namespace {

// initUI loads these and the destructor unloads them, so a sheet added here is covered at both
// ends.
constexpr const char* kSheets[] = {"UI_DailyReward.plist", "UI_DailyReward_text.plist"};
enum ZOrder { kPartZ = 1, kFillZ, kMarkZ, kCounterZ = 10 };

// The part of the fill that shows on each of the first six days, from the foot of its picture.
using FillSteps = std::array<Rect, 6>;
// In each row the top and the height add up to 248, as in 180 + 68, so the foot of the picture
// stays put while the fill grows. The other two tables keep the same rule with 496 and 525.
constexpr FillSteps ProgressBarRect{
    {{0, 224, 35, 24}, {0, 180, 35, 68}, {0, 112, 35, 136}, {0, 88, 35, 160}, {0, 53, 35, 195}, {0, 0, 35, 248}}};
constexpr FillSteps ProgressBarRect2{
    {{0, 448, 70, 48}, {0, 360, 70, 136}, {0, 222, 70, 274}, {0, 176, 70, 320}, {0, 106, 70, 390}, {0, 0, 70, 496}}};
constexpr FillSteps ProgressBarRectPad{
    {{0, 457, 70, 68}, {0, 360, 70, 165}, {0, 272, 70, 253}, {0, 190, 70, 335}, {0, 115, 70, 410}, {0, 0, 70, 525}}};
constexpr PerResolution<const FillSteps*> kFillSteps{
    {&ProgressBarRect, &ProgressBarRectPad, &ProgressBarRect2, &ProgressBarRect, &ProgressBarRect2}};

// Days beyond the table take its nearest row: day 0 gives the first, day 9 the sixth, which is the
// whole picture.
const Rect& fillOfDay(int day) {
    return (*kFillSteps.get())[std::clamp(day - 1, 0, 5)];
}

/// A length on the board, given for the large sets.
float scaled(float length) {
    static constexpr auto kScale = perSet<float>(0.5f, 1, 1);
    return length * kScale.get();
}

}  // namespace

DRLayer::~DRLayer() {
    for (const char* sheet : kSheets) {
        hud::unloadSheet(sheet);
    }
}

// The order matters: initUI makes the labels and the fill that the two updates write to, and both
// updates read model_, so the model must not be null.
bool DRLayer::initWithModel(std::unique_ptr<DRRewardModel> model) {
    if (!LayerColor::init() || !board_) return false;
    model_ = std::move(model);
    initUI();
    updateText();
    updateProgressBar(model_->getloginDay());
    initChests();
    setTouchEnabled(true);
    wrapper::FlurryAPI::logEvent(hud::text("EverydayLoginReward"));
    return true;
}

void DRLayer::initUI() {
    for (const char* sheet : kSheets) {
        hud::loadSheet(sheet);
    }
    const float gridRight = scaled(468);
    const float barX = board_->getContentSize().width - scaled(84);
    hud::place(board_, hud::picture("jiangli_biaoti_01.png"), {scaled(272), scaled(496)}, kPartZ);
    initCounters((gridRight + barX - scaled(56)) / 2);
    initProgressBar(barX);
}

void DRLayer::initCounters(float x) {
    const auto addCounter = [&](const char* caption, const char* measureWord, float y) {
        hud::place(board_, hud::picture(caption), {x, y}, kPartZ);
        const Point number{x, y - scaled(22)};
        if (CCResource::getLanguageType() == kLanguageChinese) {
            hud::place(board_, hud::picture(measureWord), number + Point(scaled(40), 0), kCounterZ);
        }
        // The 0 stands only until updateText writes the model's count through the returned label.
        return hud::place(board_, hud::digits("0", "jiangli_shuzhi_01.png", {scaled(40), scaled(52)}), number,
                          kCounterZ);
    };
    hud::place(board_, hud::picture("jiangli_biaoti_02.png"), {x, scaled(384)}, kPartZ);
    rewardLabel_ = addCounter("jiangli_biaoti_03_1.png", "jiangli_biaoti_04_1.png", scaled(244));
    remainingLabel_ = addCounter("jiangli_biaoti_03_2.png", "jiangli_biaoti_04_2.png", scaled(112));
    hud::place(board_, hud::picture("jiangli_biaoti_03_3.png"), {x, scaled(496)}, kPartZ);
}

void DRLayer::initProgressBar(float x) {
    const Point foot{x, scaled(34)};
    menus::placeAnchored(board_, hud::picture("jiangli_jindutiao_01.png"), kAnchorBottom, foot, kPartZ);
    progressFill_ = menus::placeAnchored(board_, hud::picture("jiangli_jindutiao_02.png"), kAnchorBottom, foot, kFillZ);

    // Each mark sits just under the height that the fill reaches on its day.
    const auto markOf = [&](int day) { return foot + Point(0, fillOfDay(day).size.height - scaled(26)); };
    // These are the days on which DRRewardModel::generateRewardModel moves to the next kind of
    // chest, so the two lists must change together.
    const std::pair<int, const char*> chests[] = {
        {1, "jiangli_tongbox.png"}, {3, "jiangli_yinbox.png"}, {6, "jiangli_jinbox.png"}};
    for (const auto& [day, picture] : chests) {
        hud::place(board_, hud::picture(picture), markOf(day), kMarkZ)->setScale(0.55f);
    }
    for (int day : {1, 2, 3, 5}) {
        const char* strip = day < 3 ? "jiangli_shuzhi_03_1.png" : "jiangli_shuzhi_03_2.png";
        hud::place(board_, hud::digits(std::to_string(day), strip, {scaled(24), scaled(32)}),
                   markOf(day) - Point(scaled(44), 0), kMarkZ);
    }
}

void DRLayer::initChests() {
    static constexpr PerResolution<Point> kFirstCell{{{70, 56}, {140, 125}, {140, 112}, {70, 56}, {140, 112}}};
    static constexpr PerResolution<float> kPitch{66, 145, 132, 66, 132};
    constexpr int kColumns = 3;

    // Cells run along a row first. With a first cell at {140, 125} and a pitch of 145, cell 5 is
    // in column 2 of row 1, at {430, 270}.
    for (int i = 0; i < DRChestSprite::kCellCount; ++i) {
        auto* cell = make<DRChestSprite>();
        cell->initWithMenuTarget(this);
        chests_.push_back(
            hud::place(board_, cell, kFirstCell.get() + Point(i % kColumns, i / kColumns) * kPitch.get(), kPartZ));
    }
}

void DRLayer::updateText() {
    remainingLabel_->setString(std::to_string(model_->getremainingCount()));
    rewardLabel_->setString(std::to_string(model_->getrewardCount()));
}

void DRLayer::updateProgressBar(int day) {
    progressFill_->setTextureRect(fillOfDay(day));
}

// The day's row stores chests opened as given less remaining, so the model's counts must already
// include the tap when this is called.
void DRLayer::updateRewardData() {
    DRRewardController::sharedController()->saveDRRecord(*model_);
    DRRewardController::sharedController()->saveDRRecordDetail(model_->getchestType(), model_->getchestCount(),
                                                               model_->getloginDate());
}

void DRLayer::chestOpened() {
    constexpr float kPause = 1.5f;

    updateText();
    // Extra chests raise the remaining count and so keep the board open. closing_ is set only once
    // the count is zero, and a further report after that cannot start a second closing sequence.
    if (model_->getremainingCount() != 0 || std::exchange(closing_, true)) return;
    runAction(act::sequence(act::delay(kPause), act::call(this, &DRLayer::openAllChest), act::delay(kPause),
                            act::call(this, [this] { hide(); })));
}

void DRLayer::openAllChest() {
    // Each cell is asked, whether tapped before or not, so passing over the opened ones is up to
    // the cell.
    for (DRChestSprite* cell : chests_) {
        cell->openRewardChest();
    }
}

void DRLayer::removeSelf() {
    constexpr char kKeyBoardSeen[] = "kIsNeverTutorialPlayed";
    constexpr int kPromotionAfterBoard = 1;

    // The base class's removeSelf may drop the last other reference, so this one keeps the layer
    // alive until the function ends.
    const Ref<Node> alive = this;
    GameSceneBase* scene = GameSceneBase::current();
    if (scene) scene->drLayerDidColsed();
    model_->beginGameSceneReward();
    wrapper::FlurryAPI::logEvent(hud::text("EverydayLoginLayerClose"));
    BaseBoardLayer::removeSelf();

    // Until both flags are set, closing the board shows neither promotion nor banner. The seen
    // flag is written even while the tutorial flag is still unset, so the first close after the
    // tutorial can already bring a promotion.
    if (!wrapper::getBooleanForKey(kKeyTutorialPlayed) || !wrapper::getBooleanForKey(kKeyBoardSeen)) {
        wrapper::setBooleanForKey(kKeyBoardSeen, true);
    } else if (auto* promotion = PublicizePanelLayer::createAtGameScene(scene, kPromotionAfterBoard, nullptr)) {
        promotion->show();
    } else {
        wrapper::CAdManage::showBannerAd(kBannerAdInPlay);
    }
}
