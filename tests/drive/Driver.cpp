/*
 * Plays a scenario against the game in a sandboxed host, one text line at a time. A line's first
 * word picks a handler, which reads the remaining arguments and then sends input, runs frames,
 * changes the host or prints JSON. The game launches at the first word that needs it, and game
 * time advances in fixed steps so that runs can be repeated. Problems are collected as faults
 * rather than thrown, and the caller takes them at the end. Once the game has ended, words that
 * only print still answer and the others are passed over.
 */
#include "tests/drive/Driver.h"

#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "engine/Engine.h"
#include "host/Arguments.h"
#include "tests/drive/Probe.h"

namespace drive {
namespace {

// Seconds of game time, turned into a number of frames, so a slow machine gets no fewer frames
// than a fast one.
constexpr double kLongestSceneChange = 30;
constexpr int kStageCount = 4;

int currentSceneIndex() {
    return GameCtrlBase::sharedGame()->getCurrSceneIndex();
}

// These words only report, so they are still answered after the game has ended. A new printing
// word has to be added here as well, or it falls silent then.
bool isPrintingWord(const std::string& name) {
    return name == "get" || name == "state" || name == "buttons" || name == "calls" || name == "places";
}

/// "true", "7" and "0.5" are what they look like; anything else is a text, with or without JSON's quotes.
host::Value toStoreValue(const std::string& text) {
    const Json::Value value = parseJson(text);
    // Decided by the spelling, not by the parsed value, so that null clears the value while other
    // unusual text is still kept as text.
    if (text == "null") return {};
    if (value.isBool()) return value.asBool();
    // JsonCpp's isInt() also accepts a real number without a fraction, hence the type check: 7
    // becomes an int and 7.0 a float. A whole number too large for an int also ends up as a float.
    if (value.type() != Json::realValue && value.isInt()) return value.asInt();
    if (value.isNumeric()) return value.asFloat();
    // Quotes force a text: "7" in quotes is stored as the text 7, not as a number.
    return value.isString() ? value.asString() : text;
}

}  // namespace

/// The arguments of a line. A word reads them all and acts only if they are `complete`.
class Driver::Line {
public:
    explicit Line(const std::string& text) : stream_(text) {}

    std::string word() {
        std::string word;
        // A missing word gives an empty string and marks the line, so a handler can go on reading
        // and test complete() once at the end.
        if (!(stream_ >> word)) reject();
        return word;
    }
    std::string rest() {
        std::string rest;
        // Keeps the spaces between words, so a value or file name may contain them. It fails if
        // nothing but white space is left.
        if (!std::getline(stream_ >> std::ws, rest)) reject();
        return rest;
    }
    template <class T>
    T number() {
        const std::optional<T> number = host::parseNumber<T>(word());
        // Rejects a missing or malformed number and also infinity and NaN, which a float parser
        // may accept but no coordinate or duration can use.
        if (!number || !std::isfinite(*number)) reject();
        return number.value_or(0);
    }
    // An absent number counts as 0, but one that is present must still be valid: "pad 3 10" gives
    // x 10 and y 0.
    float optionalNumber() { return isAtEnd() ? 0 : number<float>(); }

    bool isAtEnd() { return (stream_ >> std::ws).eof(); }
    void reject() { isSound_ = false; }
    // Words left over also make a line incomplete, so "tap 1 2 3" does not tap.
    bool complete() { return isSound_ && isAtEnd(); }

private:
    std::istringstream stream_;
    bool isSound_ = true;
};

// The activity and the Java side are taken from the sandbox, so the sandbox must be declared
// before them: members are initialised in the order of their declaration.
Driver::Driver(const Options& options)
    : sandbox_(options),
      activity_(sandbox_.getActivity()),
      java_(sandbox_.getJava()),
      drawsEveryFrame_(options.drawsEveryFrame),
      monkey_(options.seed) {
    defineInputWords();
    defineGameWords();
    definePrintingWords();
}

std::optional<Json::Value> Driver::run(const std::string& text) {
    Line line(text);
    const std::string name = line.word();
    if (name.empty() || name.starts_with('#')) return std::nullopt;

    const auto word = words_.find(name);
    if (word != words_.end()) {
        // "set" leaves the game unlaunched, so a scenario can fill the store before the game first
        // reads it.
        if (name != "set") launch();
        // Launching may itself fail and end the run, so this is tested after it. Skipped lines are
        // not reported as faults, because the end of the game is no mistake in the scenario.
        if (hasEnded_ && !isPrintingWord(name)) return std::nullopt;
        word->second(line);
    }
    if (word == words_.end() || !line.complete()) faults_.push_back("cannot run this line: " + text);
    // Empties the result as it is returned, or the next line that prints nothing would repeat it.
    return std::exchange(printed_, std::nullopt);
}

void Driver::defineInputWords() {
    words_["key"] = [this](Line& line) {
        const int code = line.number<int>();
        if (line.complete()) activity_.pressRemoteKey(code);
    };
    words_["pad"] = [this](Line& line) {
        const int type = line.number<int>();
        const float x = line.optionalNumber();
        const float y = line.optionalNumber();
        if (line.complete()) activity_.sendPadEvent(type, x, y);
    };
    words_["back"] = [this](Line&) { activity_.pressDeviceBack(); };
    words_["tap"] = [this](Line& line) {
        const float x = line.number<float>();
        const float y = line.number<float>();
        if (line.complete()) tap(x, y);
    };
    words_["touch"] = [this](Line& line) {
        // The position in this list is cast to the host's touch phase, so both must keep the same
        // order. An unknown word gives 3, which is rejected before the cast.
        constexpr std::array kPhases{"down", "move", "up"};
        const auto phase = std::ranges::find(kPhases, line.word()) - kPhases.begin();
        const float x = line.number<float>();
        const float y = line.number<float>();
        if (phase == std::ssize(kPhases)) line.reject();
        if (line.complete()) activity_.touch(static_cast<host::TouchPhase>(phase), x, y);
    };
    words_["press"] = [this](Line& line) {
        const int tag = line.number<int>();
        const std::vector<Button> buttons = findButtons();
        // Buttons are searched from the back, so of several with the same tag the last in the list
        // is pressed. If none is found the line is rejected, which also keeps the end iterator
        // from being dereferenced.
        const auto topmost =
            std::find_if(buttons.rbegin(), buttons.rend(), [&](auto& item) { return item.tag == tag; });
        if (topmost == buttons.rend()) line.reject();
        if (line.complete()) tap(topmost->box.midX(), topmost->box.midY());
    };
    words_["answer"] = [this](Line& line) {
        const int button = line.number<int>();
        if (line.complete()) answer(button);
    };
    words_["background"] = [this](Line&) { activity_.enterBackground(); };
    words_["foreground"] = [this](Line&) { activity_.enterForeground(); };
    words_["lose-context"] = [this](Line&) { loseContext(); };
    words_["native"] = [this](Line& line) { callNative(line); };
}

void Driver::defineGameWords() {
    // Builds the handlers for words that spend game time. Each frame first lets the given player
    // act, if there is one, and then steps; a duration of zero or less runs no frame.
    const auto timed = [this](void (Driver::*act)()) {
        return [this, act](Line& line) {
            long long frames = std::llround(line.number<double>() * kFramesPerSecond);
            while (line.complete() && !hasEnded_ && frames-- > 0) {
                if (act) (this->*act)();
                step();
            }
            // Whatever the monkey did to the app, the next line finds it in the foreground.
            if (act == &Driver::actAsMonkey) activity_.enterForeground();
        };
    };
    words_["wait"] = timed(nullptr);
    words_["bot"] = timed(&Driver::actAsBot);
    words_["monkey"] = timed(&Driver::actAsMonkey);
    // Moves the clock without running frames, so the game meets the whole gap at its next update,
    // unlike with "wait".
    words_["skip"] = [this](Line& line) { sandbox_.moveClock(line.number<double>()); };
    words_["set"] = [this](Line& line) {
        const std::string key = line.word();
        const host::Value value = toStoreValue(line.rest());
        if (line.complete()) sandbox_.getStore().set(key, value);
    };
    words_["coins"] = [this](Line& line) {
        const int coins = line.number<int>();
        // Coins arrive through the native that reports a redeemed code, so the game handles them
        // itself instead of finding a changed store.
        if (line.complete()) java_.getVm().callNative(host::kBridgeClass, "nativeRedeemSuccess", coins);
    };
    words_["menu"] = [this](Line&) { reachStartMenu(); };
    words_["stage"] = [this](Line& line) {
        const int stage = line.number<int>();
        if (stage < 1 || stage > kStageCount) line.reject();
        if (line.complete()) startGame(stage);
    };
    words_["fight"] = [this](Line&) { startGame(kFight); };
    words_["network"] = [this](Line& line) {
        const std::string state = line.word();
        if (state != "on" && state != "off") line.reject();
        java_.getDevice().hasNetwork = state == "on";
    };
    words_["sync"] = [this](Line&) {
        // Fetching takes real time, so this sleeps between looks. The zero-second updates let
        // results in without advancing the game.
        for (; java_.isFetching(); java_.update(0)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    words_["shot"] = [this](Line& line) {
        const std::string file = line.rest();
        if (line.complete()) takeShot(file);
    };
}

void Driver::definePrintingWords() {
    words_["get"] = [this](Line& line) {
        const std::string key = line.rest();
        if (line.complete()) printed_ = toJson(sandbox_.getStore().get(key));
    };
    words_["state"] = [this](Line&) {
        // After the end there is no live game to describe, so the state saved just before the
        // shutdown is used.
        Json::Value& state = printed_.emplace(hasEnded_ ? lastState_ : describeGame());
        state["drawCalls"] = drawCalls_;
        state["dialogs"] = java_.getDialogs().count();
    };
    words_["buttons"] = [this](Line&) {
        printed_.emplace(Json::arrayValue);
        if (hasEnded_) return;
        for (const Button& button : findButtons()) {
            Json::Value& entry = printed_->append({});
            // The position is the middle of the button, so x and y can be used directly in a "tap"
            // line.
            entry["tag"] = button.tag;
            entry["x"] = static_cast<int>(std::lround(button.box.midX()));
            entry["y"] = static_cast<int>(std::lround(button.box.midY()));
            entry["w"] = static_cast<int>(std::lround(button.box.size.width));
            entry["h"] = static_cast<int>(std::lround(button.box.size.height));
        }
    };
    words_["places"] = [this](Line&) {
        Json::Value& seconds = printed_.emplace(Json::objectValue);
        for (const auto& [place, frames] : monkeyFrames_) {
            seconds[place] = frames / kFramesPerSecond;
        }
    };
    words_["calls"] = [this](Line&) { printed_ = sandbox_.takeCalls(); };
}

void Driver::callNative(Line& line) {
    const std::string name = line.word();
    host::List values;
    while (!line.isAtEnd()) {
        values.push_back(toStoreValue(line.word()));
    }
    if (!host::JavaVm::hasNative(host::kBridgeClass, name.c_str())) return line.reject();

    // A native ignores the arguments beyond its own, and takes a boolean as a number.
    const std::size_t count = values.size();
    // Fills up to three values so that the second and third can be read unconditionally. The count
    // is taken before this, so an added value is never taken for a given first argument.
    values.resize(3);
    const auto call = [&](const auto& first) {
        java_.getVm().callNative(host::kBridgeClass, name.c_str(), first, values[1].toInt(), values[2].toInt());
    };
    // The first argument goes over as a text, a float or an integer, because its C++ type decides
    // how the native receives it. The other two always go as integers.
    if (count > 0 && values[0].as<std::string>()) return call(values[0].toText());
    if (count > 0 && values[0].as<float>()) return call(*values[0].as<float>());
    call(values[0].toInt());
}

void Driver::launch() {
    if (surface_.isOpen() || hasEnded_) return;
    // The library keeps its singletons for the life of the process, as on the device, so a second game would start
    // on the first one's shut-down remains.
    static bool hasLaunchedBefore = false;
    if (std::exchange(hasLaunchedBefore, true)) {
        std::fputs("The game launches once in a process: run one scenario at a time, as ctest does.\n", stderr);
        // Leaves at once, without destructors or exit handlers, which would otherwise run over
        // what the first game left behind.
        std::_Exit(EXIT_FAILURE);
    }
    if (surface_.open(host::Surface::Kind::Offscreen, java_.getDevice().width, java_.getDevice().height)) {
        activity_.launch();
    } else {
        faults_.push_back(surface_.getError());
        // Sets the flag directly instead of calling end(), since no activity was launched that
        // could be shut down.
        hasEnded_ = true;
    }
}

void Driver::step() {
    if (java_.wantsExit()) {
        // The state has to be saved first, because end() shuts the game down.
        lastState_ = describeGame();
        return end();
    }
    ++frame_;
    // Otherwise the frame at which a picture arrives would depend on the machine.
    engine::TextureCache::shared().waitForDecoders();
    // The clock moves before the update, so code that reads the time during this frame sees the
    // frame's own time.
    sandbox_.moveClock(1.0 / kFramesPerSecond);
    activity_.update(1.0f / kFramesPerSecond);
    if (drawsEveryFrame_ && !activity_.isInBackground()) draw();
}

bool Driver::runUntil(const std::function<bool()>& isDone, double seconds) {
    launch();
    // The condition is tested before each step, so one that already holds costs no frame. With 2
    // frames allowed it is tested three times, and the last step still counts. False means either
    // that time ran out or that the game ended.
    for (long long frames = std::llround(seconds * kFramesPerSecond); !hasEnded_; step()) {
        if (isDone()) return true;
        if (frames-- <= 0) break;
    }
    return false;
}

void Driver::draw() {
    activity_.draw();
    drawCalls_ = engine::Renderer::shared().getDrawCalls();
}

void Driver::takeShot(const std::string& file) {
    // Frames may have run without being drawn, so the current one is drawn before its pixels are
    // read back.
    draw();
    const host::Device& frame = java_.getDevice();
    if (!engine::Image::readFramebuffer(0, 0, frame.width, frame.height).save(std::filesystem::absolute(file))) {
        faults_.push_back("cannot save " + file);
    }
}

void Driver::loseContext() {
    // An error still pending would be lost together with the old context, so it is collected
    // first.
    checkGl();
    if (!surface_.recreateContext()) faults_.push_back(surface_.getError());
    activity_.contextWasRecreated();
}

void Driver::tap(float x, float y) {
    activity_.touch(host::TouchPhase::Began, x, y);
    activity_.touch(host::TouchPhase::Ended, x, y);
}

void Driver::answer(int button) {
    java_.getDialogs().answer(button);
    // A zero-second update delivers the answer now, without the game moving on by a frame.
    java_.update(0);
}

void Driver::reachStartMenu() {
    if (!runUntil([] { return currentSceneIndex() == kSceneIndexMainMenu; }, kLongestSceneChange)) {
        faults_.push_back("the start menu does not come");
        // If the game ended by itself, step() has already saved its last state, and it can no
        // longer be described.
        if (!hasEnded_) lastState_ = describeGame();
        return end();
    }
    // Runs one more frame once the menu has become the current scene, before a caller acts on it.
    step();
}

// Needs lastStage_ to be set, as startGame() does first; an empty one would be dereferenced here.
void Driver::startLastGame() {
    if (lastStage_ == kFight) return GameCtrlBase::sharedGame()->newMultiGame(1);
    GameCtrlBase::sharedGame()->newGame(*lastStage_);
}

void Driver::startGame(int stage) {
    lastStage_ = stage;
    reachStartMenu();
    // The menu may never have come, or the extra frame may have ended the game; either way there
    // is nothing to start.
    if (hasEnded_) return;
    startLastGame();
    // A current game scene is not enough: it may exist before it has been put on the stage, so it
    // must also be running.
    const auto isShown = [] { return GameSceneBase::current() && GameSceneBase::current()->getScene()->isRunning(); };
    if (!runUntil(isShown, kLongestSceneChange)) faults_.push_back("the game does not start");
}

void Driver::end() {
    // A second call does nothing, so the activity is shut down and the store written at most once.
    if (std::exchange(hasEnded_, true)) return;
    if (!activity_.shutDown()) faults_.push_back("the store cannot be written");
}

void Driver::checkGl() {
    // GL keeps the first error until it is read.
    if (const GLenum error = surface_.isOpen() ? glGetError() : GL_NO_ERROR) {
        faults_.push_back(engine::format("GL error 0x%04x", error));
    }
}

// Turns the counters gathered elsewhere into faults, leaving out those at zero, and adds a pending
// GL error. The list is handed over and left empty.
std::vector<std::string> Driver::takeFaults() {
    const auto report = [this](int count, const char* what) {
        if (count > 0) faults_.push_back(std::to_string(count) + ' ' + what);
    };
    report(engine::getAssertionCount(), "assertions failed");
    report(engine::files::getMissingCount(), "files were missing");
    report(java_.getVm().countLeakedReferences(), "local references were leaked");
    checkGl();
    return std::exchange(faults_, {});
}

}  // namespace drive
