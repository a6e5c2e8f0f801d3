/*
 * Runs a one-second clock that sends a special fish when a wait runs out and then picks the next
 * wait. countDown drives it: OutOrIdle leads to nextJadePerch once no special fish is in play,
 * Counting leads to tick, and Due leads to releaseFishWhenWaveAllows, which returns to OutOrIdle.
 * startManage loads the stored count, day and seconds and puts the clock on the layer; removeLayer
 * has to undo that before another scene starts. Pausing stops the ticking and fades the clock but
 * leaves the state alone.
 */
#include "Classes/Fish/SpecialFishManage.h"

#include "Classes/Fish/FishGroup.h"
#include "Classes/Fish/HelpClockSprite.h"
#include "Classes/Fish/SpecialFishActors.h"
#include "Classes/Play/GameScene.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

using Species = SpecialFishManage::Species;

// Separate keys give each species its own count, day and remaining seconds, so a trout countdown
// leaves the jade perch's stored wait as it was.
struct SpeciesInfo {
    const char* countKey;
    const char* dayKey;
    const char* secondsKey;
    const char* clockPlate;
    const char* banner;
    /// Where the banner leaves a gap for the minutes, from the middle of the screen.
    PerResolution<float> englishGap;
    PerResolution<float> japaneseGap;
};

constexpr SpeciesInfo kJadePerch{"GemAppearanceNumber",       "GemTheCurrentTime",  "GemRemainingTime",
                                 "clock_plate_jadeperch.png", "baoshiyu_tishi.png", {111, 220, 222, 111, 220},
                                 {59, 122, 118, 59, 122}};
constexpr SpeciesInfo kGoldenTrout{"GoldenTroutNumber",           "GoldenTroutCurrentTime", "GoldenTroutRemainingTime",
                                   "clock_plate_goldentrout.png", "jinzunyu_tishi.png",     {125, 245, 250, 125, 125},
                                   {63, 122, 126, 63, 122}};
constexpr PerResolution<float> kOtherGap{29, 58, 58, 29, 58};

/// The wait in seconds, by how often the fish has come today.
constexpr std::array<int, 6> kWaits{120, 180, 300, 420, 600, 1800};
// The last index into kWaits, 5. The count is clamped to it, so from the sixth fish of a day on
// each wait is 1800 seconds.
constexpr int kMostAppearances = kWaits.size() - 1;
constexpr int kPulseSeconds = 5;
/// The fish does not set out when the wave has no more than this left.
constexpr int kWaveEndSeconds = 10;
constexpr int kZOrder = 200;

constexpr PerResolution<Point> kClockOffset{{{73, -45}, {145, -75}, {176, -90}, {80, -40}, {176, -90}}};
constexpr Point kClockBesideAd{115.5f, 308};
constexpr PerResolution<Size> kClockDigit{{{14, 15}, {25, 27}, {28, 30}, {14, 15}, {28, 30}}};
constexpr PerResolution<Size> kBannerDigit{{{12, 22}, {22, 36}, {24, 44}, {12, 22}, {24, 44}}};

const SpeciesInfo& infoOf(Species species) {
    return species == Species::JadePerch ? kJadePerch : kGoldenTrout;
}

float minutesGap(const SpeciesInfo& species) {
    switch (CCResource::getLanguageType()) {
        case kLanguageEnglish: return species.englishGap.get();
        case kLanguageJapanese: return species.japaneseGap.get();
        default: return kOtherGap.get();
    }
}

// Runs from 1 to 31, which leaves 0 free to mean that no day is stored.
int today() {
    return localTime().tm_mday;
}

// Flushes on each call, so tick does not use it; the seconds are saved when a wait starts, when
// the fish goes out and through saveManage.
void store(const char* key, int value) {
    wrapper::setIntegerForKey(key, value);
    wrapper::dataFlush();
}

Value readTracks(const char* file) {
    Value tracks = readPlist(CCResource::getName(file));
    FishGroupBase::adjustTracksDict(tracks);
    return tracks;
}

void makeRoomForAd() {
    GameSceneBase* scene = GameSceneBase::current();
    if (scene && scene->getGXSceneType() == kGXSceneGame && PlayerActorBase::sharedActor()->getisHaveAd()) {
        scene->advertisingStart();
    }
}

Point randomStart() {
    const Rect visible = visibleRect();
    const float x = (randomUnit() > 0.5f ? visible.maxX() : visible.minX()) + 5;
    return {x, FishGroupBase::randomEntryHeight()};
}

/// Sends the fish of one of the species' paths, and gives the last.
BaseFishActorBase* sendFish(const char* name, const Value& tracks, int fishId, const Point* start) {
    GXScene* scene = GXGameController::currentScene();
    if (!scene) return nullptr;
    const Point from = start ? *start : randomStart();
    const Value& paths = tracks["Track1"];
    // Paths are named from 1: with 4 paths, a draw of 0.6 gives 2.4, cut to 2, and so Path3.
    const Value& path = paths[format("Path%d", static_cast<int>(randomUnit() * static_cast<float>(paths.size())) + 1)];
    BaseFishActorBase* last = nullptr;
    // Each offset makes one fish on the same path from the same start. A fish that cannot be made
    // is skipped, so null comes back when there is none at all.
    for (const Value& entry : path["Offset"].asArray()) {
        BaseFishActorBase* fish =
            FishGroup::shareFishGroup()->createFishActorWithName(name, from, path, FishGroupBase::offsetOf(entry), -1);
        if (!fish) continue;
        fish->setFishID(fishId);
        scene->addActor(fish);
        last = fish;
    }
    return last;
}

}  // namespace

SpecialFishManage* SpecialFishManage::shareManage() {
    // Never destroyed: its nodes must not outlive the engine at exit.
    static auto* const manage = new SpecialFishManage();
    return manage;
}

SpecialFishManage::SpecialFishManage()
    : layer_(Layer::create()),
      clock_(makeRef<HelpClockSprite>()),
      clockHome_(visibleRect().leftTop() + kClockOffset.get()),
      jadePerchTracks_(readTracks("TrackJadePerch.plist")),
      goldenTroutTracks_(readTracks("TrackGoldenTrout.plist")) {
    const Size digit = kClockDigit.get();
    clock_->initClockWithFile(CCResource::getName("baoshiyu_shuzi_02.png"), static_cast<int>(digit.width),
                              static_cast<int>(digit.height), CCResource::getName("baoshiyu_shuzi_03.png"),
                              HelpClockSprite::kMinutesSeconds);
}

SpecialFishManage::~SpecialFishManage() = default;

void SpecialFishManage::setLayer(Layer* layer) {
    layer_ = layer;
}

// Stages 2 and 4 return before anything is loaded, so keysLoaded_ stays as removeLayer left it.
// Without a GameScene the stage counts as 1.
void SpecialFishManage::startManage() {
    auto* scene = GXGameController::currentScene<GameScene>();
    const int stage = scene ? scene->getCurStage() : 1;
    if (stage == 2 || stage == 4) return;
    species_ = stage == 3 ? Species::GoldenTrout : Species::JadePerch;
    // This makes the first countDown call nextJadePerch, which goes on with a stored remainder or
    // begins a new wait.
    state_ = State::OutOrIdle;

    const SpeciesInfo& keys = infoOf(species_);
    appearances_ = loadTotal(keys.countKey);
    storedDay_ = wrapper::getIntegerForKey(keys.dayKey);
    remainingSeconds_ = loadTotal(keys.secondsKey);
    keysLoaded_ = true;
    // Storing today on the first run keeps nextJadePerch from taking it for a change of day.
    if (storedDay_ == 0) setStoredDay(today());

    clock_->setPlate(CCResource::getName(keys.clockPlate));
    // The same clock serves scene after scene, so a fade or pulse cut off in the last one must not
    // show here.
    clock_->setOpacity(255);
    clock_->setScale(1);
    clock_->setVisible(false);
    clock_->setPosition(clockHome_);
    layer_->addChild(clock_, kZOrder);
    schedule(&SpecialFishManage::countDown, 1);
}

void SpecialFishManage::removeLayer() {
    // Must come before keysLoaded_ is cleared, or saveManage would write nothing.
    saveManage();
    keysLoaded_ = false;
    unschedule(&SpecialFishManage::countDown);
    layer_->removeFromParent();
    // Frees the clock from its parent so that startManage can add it again; clock_ keeps it alive
    // meanwhile.
    layer_->removeAllChildren();
}

void SpecialFishManage::saveManage() const {
    if (keysLoaded_) store(infoOf(species_).secondsKey, remainingSeconds_);
}

void SpecialFishManage::setAppearances(int count) {
    appearances_ = count;
    store(infoOf(species_).countKey, count);
}

void SpecialFishManage::setStoredDay(int day) {
    storedDay_ = day;
    store(infoOf(species_).dayKey, day);
}

void SpecialFishManage::backstageDetection() {
    // After a change of day a long wait is dropped: the next countDown reaches nextJadePerch,
    // which zeroes the count and the seconds. A remainder of up to 120 seconds for the jade perch,
    // or 180 for the trout, runs on instead.
    if (remainingSeconds_ <= kWaits[static_cast<int>(species_)] || today() == storedDay_) return;
    state_ = State::OutOrIdle;
    clock_->setVisible(false);
}

void SpecialFishManage::countDown(float) {
    auto* scene = GXGameController::currentScene<GameScene>();
    if (!scene || scene->getIsPause()) return;
    if (state_ == State::OutOrIdle && GoldenTroutActor::getFishNum() == 0) nextJadePerch();
    // These tests follow on from each other: the tick that reaches 0 sets Due, and the fish can
    // leave in the same call.
    if (state_ == State::Counting && !paused_) tick();
    if (state_ == State::Due) releaseFishWhenWaveAllows();
}

void SpecialFishManage::tick() {
    clock_->setNum(--remainingSeconds_);
    // The exchange starts the endless pulse once per countdown, also when a stored remainder
    // begins below 5.
    if (remainingSeconds_ <= kPulseSeconds && !std::exchange(pulsing_, true)) {
        clock_->runAction(act::repeatForever(
            act::sequence(act::easeIn(act::scaleTo(0.2f, 1.2f), 2), act::easeOut(act::scaleTo(0.2f, 1), 2))));
    }
    if (remainingSeconds_ <= 0) state_ = State::Due;
}

void SpecialFishManage::releaseFishWhenWaveAllows() {
    // The state stays Due, so countDown asks again each second until the wave has more than 10
    // seconds left.
    if (PlayerActorBase::sharedActor()->getManyFishCountdown() <= kWaveEndSeconds) return;
    clock_->setVisible(false);
    store(infoOf(species_).secondsKey, 0);
    // Moves the next wait one step along kWaits: after the day's first fish the count goes from 0
    // to 1 and the wait from 120 to 180 seconds.
    setAppearances(appearances_ + 1);
    createFish();
    state_ = State::OutOrIdle;
}

// Starts the next countdown for either species.
void SpecialFishManage::nextJadePerch() {
    if (JadePerchActor::getFishNum() != 0) return;
    if (today() != storedDay_) {
        setStoredDay(today());
        setAppearances(0);
        // Sends a new day into the branch below that begins a fresh wait, here 120 seconds.
        remainingSeconds_ = 0;
    }
    // Keeps the index into kWaits in range: after the sixth fish the count is 6 and is put back to
    // 5.
    if (appearances_ < 0 || appearances_ > kMostAppearances) setAppearances(kMostAppearances);

    clock_->setVisible(true);
    // Stopping the actions also drops the calls that end a fade, so both flags are cleared by
    // hand; left set, they would block later fades. startAnimation has to come after this.
    clock_->stopAllActions();
    fadingOut_ = false;
    fadingIn_ = false;
    state_ = State::Counting;
    // A remainder above 0 carries on without the banner.
    if (remainingSeconds_ <= 0) {
        remainingSeconds_ = kWaits[appearances_];
        saveManage();
        startAnimation();
    }
    pulsing_ = false;
    clock_->setNum(remainingSeconds_);
    makeRoomForAd();
    // The state is Counting by now, so this nested call cannot come back here.
    countDown(0);
}

void SpecialFishManage::startAnimation() {
    auto* scene = GXGameController::currentScene<GameScene>();
    if (!scene) return;
    const SpeciesInfo& species = infoOf(species_);
    // The minutes belong in the banner's gap, so both stand off the visible centre, its origin included.
    const Point centre = visibleRect().center();
    const Point gap = centre + Point{minutesGap(species), 0};

    // Lasts 3 seconds. The clock sets off after 2, just as the banner begins to fade, and lands at
    // 3.2.
    const Action announce = act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1), act::removeSelf());
    const auto show = [&](Node* node, Point position) {
        if (!node) return;
        node->setAnchorPoint(kAnchorCentre);
        node->setPosition(position);
        node->setOpacity(0);
        layer_->addChild(node, kZOrder);
        node->runAction(announce);
    };
    const Size digit = kBannerDigit.get();
    show(Sprite::create(CCResource::getNameWithLang(species.banner)), centre);
    show(AtlasLabel::create(std::to_string(remainingSeconds_ / 60), CCResource::getName("baoshiyu_shuzi_01.png"),
                            static_cast<int>(digit.width), static_cast<int>(digit.height), '0'),
         gap);

    constexpr float kWait = 2;
    constexpr float kFlight = 1.2f;
    const bool besideAd = scene->getIsShowingAd() && CCResource::getResoIndex() <= 3;
    clock_->setPosition(gap);
    clock_->setOpacity(0);
    clock_->setScale(3);
    // The move is an action of its own, so its tag reaches it without touching the fade, the
    // scaling or the final call below.
    clock_->runAction(act::sequence(act::delay(kWait), act::moveTo(kFlight, besideAd ? kClockBesideAd : clockHome_)),
                      kClockMoveTag);
    clock_->runAction(act::sequence(act::delay(kWait), act::spawn(act::fadeIn(kFlight), act::scaleTo(kFlight, 1)),
                                    act::call(this, &SpecialFishManage::judgeIsAd)));
}

void SpecialFishManage::judgeIsAd(Node*) {
    // The flight ends with the clock fully opaque, so a countdown paused meanwhile has to hide it
    // again.
    if (paused_) clock_->setOpacity(0);
    makeRoomForAd();
}

void SpecialFishManage::createFish() {
    if (species_ == Species::JadePerch) {
        createJadePerch();
    } else {
        createGoldenTrout(1);
    }
}

BaseFishActorBase* SpecialFishManage::createJadePerch(const Point* start) {
    return sendFish("JadePerchActor", jadePerchTracks_, -1, start);
}

BaseFishActorBase* SpecialFishManage::createGoldenTrout(int stage, const Point* start) {
    return sendFish("GoldenTroutActor", goldenTroutTracks_, stage, start);
}

void SpecialFishManage::pauseCountDown() {
    paused_ = true;
    if (state_ != State::OutOrIdle) fadeClock(fadingOut_, act::fadeOut(1));
}

void SpecialFishManage::resumeCountDown() {
    paused_ = false;
    // A clock that is Due stays faded, since it is hidden anyway when the fish leaves.
    if (state_ == State::Counting) fadeClock(fadingIn_, act::fadeIn(1));
}

void SpecialFishManage::fadeClock(bool& running, const Action& fade) {
    if (std::exchange(running, true)) return;
    // The flag is captured by reference, which holds because callers pass members of this object.
    clock_->runAction(act::sequence(fade, act::call(this, [&running] { running = false; })));
}

void SpecialFishManage::resetStatus() {
    paused_ = false;
    fadingOut_ = false;
    fadingIn_ = false;
}
