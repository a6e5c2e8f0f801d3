#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "host/Surface.h"
#include "tests/drive/Sandbox.h"

namespace drive {

/// Plays the whole game without a window, one script line at a time, on simulated time. README.md beside this file
/// lists the words. The game launches at the first line that is not a `set`, and only once in a process.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(const Options& options);

    /// Runs one line and answers what it prints, if anything. After the game has ended only the prints work.
    std::optional<Json::Value> run(const std::string& line);
    /// Runs frames until `isDone`, for at most `seconds`. False when the time ran out.
    bool runUntil(const std::function<bool()>& isDone, double seconds);
    bool hasEnded() const { return hasEnded_; }

    /// Shuts the game down normally.
    void end();
    /// Everything that went wrong during the run; ask once, at its end.
    std::vector<std::string> takeFaults();

    Sandbox& getSandbox() { return sandbox_; }

private:
    /// In place of a stage's number: the two-player game.
    static constexpr int kFight = 0;

    class Line;
    using Word = std::function<void(Line&)>;

    void defineInputWords();
    void defineGameWords();
    void definePrintingWords();

    void launch();
    void step();
    void draw();
    void checkGl();
    void loseContext();
    void tap(float x, float y);
    void answer(int button);
    void reachStartMenu();
    void startGame(int stage);
    void startLastGame();
    void takeShot(const std::string& file);
    void callNative(Line& line);
    void actAsBot();
    void actAsMonkey();
    void sendRandomInput();

    host::Surface surface_;
    Sandbox sandbox_;
    host::Activity& activity_;
    host::JavaSide& java_;
    const bool drawsEveryFrame_;
    std::map<std::string, Word> words_;
    std::optional<Json::Value> printed_;
    /// What `state` prints once the game has ended.
    Json::Value lastState_;
    std::vector<std::string> faults_;
    /// What the last `stage` or `fight` asked for.
    std::optional<int> lastStage_;
    std::mt19937 monkey_;
    std::map<std::string, int> monkeyFrames_;
    bool isMonkeyFishing_ = false;
    long long frame_ = 0;
    int drawCalls_ = 0;
    bool hasEnded_ = false;
};

}  // namespace drive
