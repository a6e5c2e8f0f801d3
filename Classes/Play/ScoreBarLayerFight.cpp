/*
 * Builds one seat's bar and then drives its start countdown and round clock. initWithDelegate
 * loads the sheets, builds the frame, the score board and the gauge, and ends by starting the
 * countdown, whose last tick tells the scene to resume the fight. After that the scores and the
 * clock change through setScoreFight and setDownTime, which write to the labels made during
 * set-up. The gauge is placed on the scene's middle layer instead of on the bar, so it works out
 * its own side and heading from the seat.
 */
#include "Classes/Play/ScoreBarLayerFight.h"

#include "Classes/Play/FightScene.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

enum Tag { kPauseMenuTag = 4, kBarTag = 14, kCountDownTag = 777 };
enum ZOrder { kFrameZ = 20, kClockZ = 21, kBoardZ = 22, kPauseZ = 30, kDigitsZ = 60, kCountDownZ = 70 };

}  // namespace

// Both numbers start at the same value, so the counter opens on it with no difference left to roll
// through.
bool NumberScrollLabelFight::init(int value) {
    if (!initWithSize("ui_text_01_duizhan.png", {5, 10}, 13, 17)) return false;
    number_ = shownNumber_ = value;
    reloadAllComponents();
    return true;
}

ScoreBarLayerFight* ScoreBarLayerFight::layer(FightScene* scene, ActorType seat, Rect counterClip, Rect scoreClip) {
    auto* bar = autoreleased(new ScoreBarLayerFight);
    return bar->initWithDelegate(scene, seat, counterClip, scoreClip) ? bar : nullptr;
}

ScoreBarLayerFight::~ScoreBarLayerFight() {
    hud::unloadSheet("help_ui.plist");
}

bool ScoreBarLayerFight::initWithDelegate(FightScene* scene, ActorType seat, Rect counterClip, Rect) {
    // The one-player bar's own set-up needs its layout file.
    if (!Layer::init()) return false;
    setDelegate(scene);
    // The scene has to be stored before the builders run, because initLightBlood asks it for its
    // middle layer.
    scene_ = scene;
    seat_ = seat;
    setTag(kBarTag);
    hud::loadSheet("UI_GameMenuLayer.plist");
    hud::loadSheet("help_ui.plist");

    buildFightScoreBarUI(counterClip);
    buildScoreBoard();
    initLightBlood(seat);
    reCountDown();
    return true;
}

// Positions are given for the bar before it is turned. The seat's edge is half the screen's width
// from the centre, so base lies that far below the centre: in a visible area of 1024 x 768
// starting at the origin it is (512, -128), under the bottom edge until the quarter turn brings it
// to the side.
void ScoreBarLayerFight::buildFightScoreBarUI(Rect counterClip) {
    constexpr PerResolution<float> kPauseX{227, 227, 227, 227, 215};
    // The middle of the seat's edge, once the bar is turned.
    const Point base = visibleRect().center() - Point{0, visibleRect().size.width / 2};

    MenuItem* pause = stage::button("ui_2p_017.png", "ui_2p_018.png", callback(this, &ScoreBarLayerFight::pauseGame));
    pause->setPosition(base + Point{kPauseX.get(), 0.4f * pause->getContentSize().height});
    hud::place(this, Menu::create({pause}), {}, kPauseZ, kPauseMenuTag);
    hud::place(this, hud::picture("ui_2p_001.png"), base, kFrameZ)->setAnchorPoint(kAnchorBottom);

    NumberScrollLabelFight* counter = NumberScrollLabelFight::node(FightScene::kStartCoins);
    counter->setComponentNumber(4);
    counter->setComponentSize({20, 17});
    counter->setScissorRect(counterClip);
    setBulletsLabel(hud::place(this, counter, base + Point{-192, 8}, kDigitsZ));
}

// The board is drawn for a height of 768. Its size and its offset from the centre shrink or grow
// together: at a height of 640 both are multiplied by about 0.83, so it keeps its relative place.
void ScoreBarLayerFight::buildScoreBoard() {
    constexpr float kLayoutHeight = 768;
    const float scale = visibleRect().size.height / kLayoutHeight;
    Sprite* board =
        hud::place(this, hud::picture("ui_bg_2p_01.png"), visibleRect().center() + Point{-260, 17} * scale, kBoardZ);
    board->setScale(scale);
    hud::place(board, hud::picture("fight_plate.png"), {9, -1}, -1);

    AtlasLabel* clock = hud::digits("300", "ui_text_2p_01.png", {16, 23});
    clock->setAnchorPoint(kAnchorBottomLeft);
    // The clock is moved left by its own width, so its right end meets the board's left edge. The
    // width is measured on three digits, and setDownTime pads to three digits to keep it so.
    setDownTimeLabel(hud::place(board, clock, {-clock->getContentSize().width, -13}, kClockZ));

    AtlasLabel* score = hud::digits("0000", "ui_text_2p_02.png", {17, 23});
    score->setAnchorPoint(kAnchorRight);
    const Point scorePosition{board->getContentSize().width + 4, -score->getContentSize().height / 2 - 16 * scale};
    setScoresLabel(hud::place(board, score, scorePosition, kDigitsZ));
}

// `inward` points from the seat's edge into the screen, (1, 0) on the left and (-1, 0) on the
// right, so one set of offsets serves both seats. With the right edge at x = 1024 the face sits at
// 969 and the needle at 1044, just outside.
void ScoreBarLayerFight::initLightBlood(ActorType seat) {
    constexpr int kNeedleZ = 4;
    constexpr int kFaceZ = 18;
    const bool isLeft = seat == kSeatLeft;
    const Point edge = isLeft ? visibleRect().left() : visibleRect().right();
    const Point inward{isLeft ? 1 : -1, 0};
    const float rotation = stage::headingOf(inward);
    Layer* layer = scene_->getMiddleLayer();

    hud::place(layer, hud::picture("ui_2p_004.png"), edge + inward * 55, kFaceZ)->setRotation(rotation);

    Sprite* needle = hud::place(layer, hud::picture("energy_sp.png"), edge - inward * 20, kNeedleZ);
    const Size size = needle->getContentSize();
    setLightBlood(needle);
    // An empty child near the needle's top marks a point that follows the needle as it rotates.
    setLightBloodPos(hud::place(needle, Node::create(), {size.width / 2 + 7, size.height}));
    // The gauge's value is an angle added to the seat's heading, so at -180 the needle starts half
    // a turn away from the face.
    setLightValue(-180);
    needle->setRotation(getLightValue() + rotation);
}

void ScoreBarLayerFight::pauseGame(Node*) {
    // The flag is raised first, so it is already set on the bar whose button was pressed when the
    // scene pauses.
    isPause_ = true;
    scene_->pauseGame();
}

void ScoreBarLayerFight::reCountDown() {
    countDown_ = 3;
    countDownUI();
}

void ScoreBarLayerFight::countDownUI() {
    showCountDown("ui_2p_006_3.png");
    // Dropping a countdown that is still running gives the restarted one a full second before its
    // first tick.
    unschedule(&ScoreBarLayerFight::countDownUpdate);
    schedule(&ScoreBarLayerFight::countDownUpdate, 1);
}

void ScoreBarLayerFight::showCountDown(const std::string& picture) {
    // Each step adds a new picture under the same tag, so the previous one has to go first.
    removeChildByTag(kCountDownTag);
    Sprite* number = hud::picture(picture);
    number->setRotation(270);
    hud::place(this, number, visibleRect().center() - Point{0, 100}, kCountDownZ, kCountDownTag);
}

// The 3 is already on show when the ticks begin. The count then goes to 2 and 1, which show their
// digits, to 0, which shows "go", and to -1, which ends it: the fight resumes on the fourth tick,
// about four seconds after the 3 appeared. Each bar runs its own count and makes its own call to
// the scene.
void ScoreBarLayerFight::countDownUpdate(float) {
    if (--countDown_ >= 0) {
        showCountDown(countDown_ > 0 ? format("ui_2p_006_%d.png", countDown_) : "ui_2p_006_go.png");
        playEffect("3secondscountdown.ogg");
        return;
    }
    unschedule(&ScoreBarLayerFight::countDownUpdate);
    removeChildByTag(kCountDownTag);
    scene_->resumeGameFight();
}

// Can be called repeatedly with the same value, because the clock's running actions tell whether
// it already pulses. At 30 it stands still, at 29 the pulse starts, and at 0, or when a new round
// sets the time back to 30 or more, the pulse and the music stop. Negative times show as 000.
void ScoreBarLayerFight::setDownTime(int seconds) {
    constexpr int kFinishTime = 30;
    AtlasLabel* clock = getDownTimeLabel();
    clock->setString(format("%03d", std::max(0, seconds)));

    const bool isFinish = seconds > 0 && seconds < kFinishTime;
    const bool isPulsing = clock->getNumberOfRunningActions() > 0;
    if (isFinish && !isPulsing) {
        const Action swell = act::scaleBy(0.2f, 1.5f);
        clock->runAction(act::repeatForever(act::sequence(swell, swell.reversed())));
        // Both bars get here in the same frame; one of them plays the music.
        if (seat_ == kSeatLeft && endMusic_ == 0) endMusic_ = Audio::shared().playEffect("music_end_01.ogg", true);
    } else if (!isFinish && isPulsing) {
        clock->stopAllActions();
        // The pulse may be cut off in mid-swell, which would leave the digits enlarged.
        clock->setScale(1);
        stopEffect();
    }
}

void ScoreBarLayerFight::setScoreFight(int score) {
    getScoresLabel()->setString(format("%04d", score));
}

// A handle of 0 means that this bar plays no music. It is cleared as it is used, so a second call
// does nothing.
void ScoreBarLayerFight::stopEffect() {
    if (endMusic_ != 0) Audio::shared().stopEffect(std::exchange(endMusic_, 0));
}
