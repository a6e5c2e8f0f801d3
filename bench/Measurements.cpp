/*
 * Runs the game through set scenes and turns clock readings and counters into named figures.
 * `measurements` lists the runs; each creates a `Game`, brings it to the wanted state, samples
 * frame by frame and reduces the samples, mostly with `percentile`. The game's clock moves by a
 * fixed step per frame, independent of the real clocks that take the timings. A broken expectation
 * goes through `require`, which ends the process, so no figures come back from a run that went
 * wrong.
 */
#include "bench/Measurements.h"

#include <GLES/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>

#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bench/BareReplay.h"
#include "bench/BusySea.h"
#include "engine/Engine.h"
#include "tests/drive/Driver.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kFramesPerSecond = drive::Driver::kFramesPerSecond;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr int kBusyFish = 100;
constexpr int kStageCount = 4;
constexpr double kMiB = 1 << 20;

double secondsOn(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The clock decides what is counted: a CPU clock leaves out time spent waiting, while the
// monotonic clock includes it.
template <class Work>
double secondsFor(clockid_t clock, Work work) {
    const double start = secondsOn(clock);
    work();
    return secondsOn(clock) - start;
}

// Sorts its own copy, so callers keep their samples in frame order. The index is rounded down: of
// 240 samples, 50 picks index 119, 99 picks 236 and 100 the largest. There must be at least one
// sample.
double percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

double residentMiB() {
    double size = 0, resident = 0;
    // The first two fields of statm are the total and resident sizes in pages, hence the
    // multiplication by the page size. Resident stays 0 if the file cannot be read.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

/// The driver's game at 1280 x 720 on a fresh profile, with a frame's steps apart so that each can be timed.
class Game : public drive::Driver {
public:
    Game() : Driver({}) {
        // In place of the driver's record of the calls, which would count as the game's memory.
        getSandbox().getJava().getVm().observe([this](const std::string&, const host::List&) { ++javaCalls_; });
    }
    // Faults are collected after `end`, so those raised while the game closes count too. This runs
    // before the caller gets the figures, so a faulty run prints none.
    ~Game() {
        end();
        for (const std::string& fault : takeFaults())
            require(false, fault);
    }

    void require(bool holds, const std::string& fault) {
        if (holds) return;
        std::cerr << "tidalune-bench: " << fault << '\n';
        getSandbox().removeTempFolder();
        // `_Exit` runs no destructors or exit handlers, which is why the temporary folder is
        // removed by hand just before.
        std::_Exit(EXIT_FAILURE);
    }

    /// Up to its first drawn frame.
    GameSceneBase& enterStage(int stage) {
        run(format("stage %d", stage));
        require(GameSceneBase::current() != nullptr, "the stage does not start");
        drawAndWait();
        return *GameSceneBase::current();
    }

    int countJavaCalls() const { return javaCalls_; }

    void update() {
        getSandbox().moveClock(1.0 / kFramesPerSecond);
        getSandbox().getActivity().update(1.0f / kFramesPerSecond);
    }

    /// The list stays in the renderer until the next one is begun.
    const Renderer& buildDrawList() {
        Renderer::shared().discard();
        Director::shared().getRunningScene()->visit({});
        return Renderer::shared();
    }

    void drawAndWait() {
        getSandbox().getActivity().draw();
        // Waits until GL has finished, so that a wall clock around this call covers the drawing
        // and not just the issuing of commands.
        glFinish();
    }

    /// Calls `frame` for `frames` busy frames, once the stage's title has gone and the pools are filled.
    void playBusy(int fish, int frames, const std::function<void()>& frame) {
        constexpr int kWarmUpFrames = 5 * kFramesPerSecond;
        GameSceneBase& scene = enterStage(1);
        BusySea sea(scene, fish);
        // Negative numbers are warm-up frames, which are updated but never handed to `frame`.
        // Restocking comes before the callback and so stays out of its timings.
        for (int i = -kWarmUpFrames; i < frames; ++i) {
            sea.restock();
            i < 0 ? update() : frame();
            // A paused scene would yield cheap frames and flattering figures, so the run is given
            // up instead.
            require(!scene.getIsPause(), "the busy sea has paused");
        }
    }

private:
    int javaCalls_ = 0;
};

Figures measureBusyFrame(int fish) {
    constexpr int kFrames = 40 * kFramesPerSecond;
    Game game;
    std::vector<double> work, drawCalls, quads, javaCalls;
    game.playBusy(fish, kFrames, [&] {
        const int callsBefore = game.countJavaCalls();
        // The timed work is the update and the collecting of the draw list. The list is not drawn,
        // and the counters are read outside the timed part.
        work.push_back(secondsFor(CLOCK_THREAD_CPUTIME_ID, [&] {
            game.update();
            game.buildDrawList();
        }));
        javaCalls.push_back(game.countJavaCalls() - callsBefore);
        const auto& commands = Renderer::shared().getCommands();
        drawCalls.push_back(static_cast<double>(commands.size()));
        // The last command ends where the list ends, so its first quad plus its count is the
        // frame's total: 380 and 20 make 400. The list must not be empty.
        quads.push_back(static_cast<double>(commands.back().firstQuad + commands.back().quadCount));
    });
    return {{"median_ms", percentile(work, 50) * 1000},  {"p99_ms", percentile(work, 99) * 1000},
            {"draws_median", percentile(drawCalls, 50)}, {"draws_most", percentile(drawCalls, 100)},
            {"java_calls", percentile(javaCalls, 50)},   {"quads", percentile(quads, 50)}};
}

Figures measureDrawnFrame(double) {
    constexpr int kFrames = 2 * kFramesPerSecond;
    const auto picture = [] {
        const Size size = View::shared().getFrameSize();
        return Image::readFramebuffer(0, 0, static_cast<int>(size.width), static_cast<int>(size.height)).pixels;
    };
    Game game;
    std::vector<double> whole, bare, ratios;
    game.playBusy(kBusyFish, kFrames, [&] {
        whole.push_back(secondsFor(CLOCK_MONOTONIC, [&] {
            game.update();
            game.drawAndWait();
        }));
        // Only the first frame is compared, as reading the framebuffer back is slow. The game's
        // picture has to be taken before the replay draws over it.
        const bool isCompared = whole.size() == 1;
        const auto drawn = isCompared ? picture() : std::vector<Color4>();
        // The scene is visited again without an update in between, so the replay shows the same
        // moment. Collecting and copying the list happen before the bare timing starts.
        const BareReplay replay(game.buildDrawList());
        bare.push_back(secondsFor(CLOCK_MONOTONIC, [&] {
            replay.draw();
            glFinish();
        }));
        // Each frame is set against its own replay, and the median is taken of these ratios. A
        // frame that is heavy for both then does not distort the result.
        ratios.push_back(whole.back() / bare.back());
        game.require(!isCompared || std::memcmp(drawn.data(), picture().data(), drawn.size() * sizeof(Color4)) == 0,
                     "the bare loop draws another picture than the game");
    });
    return {{"game_ms", percentile(whole, 50) * 1000},
            {"bare_ms", percentile(bare, 50) * 1000},
            {"ratio", percentile(ratios, 50)}};
}

// `startedAt` was read before this process existed, so the seconds include starting it. The CPU
// figure is the process's total so far, across its threads.
Figures measureLaunch(double startedAt) {
    Game game;
    game.runUntil([] { return Director::shared().getRunningScene() != nullptr; }, 1);
    game.drawAndWait();
    return {{"seconds", wallSeconds() - startedAt}, {"cpu_seconds", secondsOn(CLOCK_PROCESS_CPUTIME_ID)}};
}

/// The ripple is worked out while the list is drawn, so this includes the GL driver's share of the game's thread.
Figures measureStartMenu(double) {
    constexpr int kSecondsToFirstRipples = 5;
    Game game;
    game.run("menu");
    game.run(format("wait %d", kSecondsToFirstRipples));
    game.drawAndWait();
    std::vector<double> work;
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        // The thread's CPU clock does not run while `glFinish` sleeps, so waiting for the drawing
        // is left out.
        work.push_back(secondsFor(CLOCK_THREAD_CPUTIME_ID, [&] {
            game.update();
            game.drawAndWait();
        }));
    }
    return {{"with_gl_median_ms", percentile(work, 50) * 1000}};
}

/// One frame of a player who never runs dry.
void playFrame(Game& game) {
    constexpr int kLowCoins = 200;
    static const std::string oneFrame = format("bot %f", 1.0 / kFramesPerSecond);
    if (PlayerActorBase::sharedActor()->getCoins() < kLowCoins) game.run("coins 1000");
    game.run(oneFrame);
}

/// The time is simulated, so the loading screen's fixed waits cost nothing.
Figures measureStage(int stage) {
    constexpr int kPlayFrames = 10 * kFramesPerMinute;
    Game game;
    game.run("menu");
    game.drawAndWait();
    const double cpuBefore = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    // The loading time runs up to the stage's first finished frame, because `enterStage` ends by
    // drawing one. CPU time is read for the whole process, so that work on other threads counts.
    const double loading = secondsFor(CLOCK_MONOTONIC, [&] { game.enterStage(stage); });
    const double cpu = secondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;

    std::size_t textureBytes = 0;
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        playFrame(game);
        // The maximum is taken over the frames played; a peak within the loading itself is not
        // sampled.
        textureBytes = std::max(textureBytes, Texture::getTotalBytes());
    }
    return {{"load_seconds", loading},
            {"load_cpu_seconds", cpu},
            {"texture_MiB", static_cast<double>(textureBytes) / kMiB}};
}

Figures measureHour(double) {
    constexpr int kEarly = 10 * kFramesPerMinute, kHour = 60 * kFramesPerMinute, kLongestWave = 15 * kFramesPerMinute;
    Game game;
    GameSceneBase& scene = game.enterStage(1);
    const double start = wallSeconds(), cpuStart = secondsOn(CLOCK_THREAD_CPUTIME_ID);

    // One sample wherever a wave gives way to its season of many fish: the sea is empty then.
    std::vector<Figures> samples;
    // Starting with true keeps a season that is already running at the first frame from counting
    // as a change.
    bool wasSeason = true;
    for (int frame = 0, sampledAt = 0; sampledAt < kHour; ++frame) {
        playFrame(game);
        const bool isSeason = PlayerActorBase::sharedActor()->getManyFish();
        // The exchange must stay first: it has to record the state on every frame, including those
        // before minute 10 that take no sample.
        if (!std::exchange(wasSeason, isSeason) && isSeason && frame >= kEarly) {
            sampledAt = frame;
            samples.push_back({{"nodes", Node::getAliveCount()},
                               {"texture_MiB", static_cast<double>(Texture::getTotalBytes()) / kMiB},
                               {"resident_MiB", residentMiB()}});
        }
        // Besides stopping an endless wait, this limit guarantees enough samples. The first comes
        // by about minute 25 and the next ones at most about 15 minutes apart, so there are
        // several before the loop ends past minute 60, and the second and last but one exist
        // below.
        if (frame > std::max(sampledAt, kEarly) + kLongestWave) game.require(false, "the wave does not end");
    }
    // The right side is 3600, so the bot must average more than one shot per simulated second.
    game.require(scene.getShotsFired() > kHour / kFramesPerSecond, "the bot has stopped firing");

    Figures figures{{"seconds", wallSeconds() - start}, {"cpu_seconds", secondsOn(CLOCK_THREAD_CPUTIME_ID) - cpuStart}};
    // The lower of two waves, so that a card or a banner that happens to be on show does not count.
    for (const auto& [name, value] : samples.front()) {
        figures[name + "_early"] = std::min(value, samples[1].at(name));
        figures[name + "_late"] = std::min(samples.back().at(name), samples[samples.size() - 2].at(name));
    }
    return figures;
}

}  // namespace

double wallSeconds() {
    return secondsOn(CLOCK_MONOTONIC);
}

const std::vector<Measurement>& measurements() {
    // Built on the first call and kept until the process ends, so references to its entries stay
    // valid.
    static const std::vector<Measurement> all = [] {
        std::vector<Measurement> list{
            {"BusyFrame", [](double) { return measureBusyFrame(kBusyFish); }},
            {"FourTimesTheFish", [](double) { return measureBusyFrame(4 * kBusyFish); }},
            {"DrawnFrame", measureDrawnFrame},
            {"Launch", measureLaunch},
            {"StartMenu", measureStartMenu},
        };
        for (int stage = 1; stage <= kStageCount; ++stage) {
            // The stage is captured by value, since the loop variable is gone when the measurement
            // runs. `worstStage` in main.cpp finds these runs by the prefix "Stage".
            list.push_back({format("Stage%d", stage), [stage](double) { return measureStage(stage); }});
        }
        list.push_back({"Hour", measureHour});
        return list;
    }();
    return all;
}

}  // namespace bench
