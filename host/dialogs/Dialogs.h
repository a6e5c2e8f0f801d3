#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// A box over the game. Button 0 declines.
struct Dialog {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The text being typed, in an input box.
    std::optional<std::string> input;
    std::function<void(int button, const std::string& input)> onAnswer;
    int selected = 0;
    /// The game has stored that it is waiting, so it must hear an answer even if the program ends first.
    bool owesAnswer = false;
};

/// A few words that take no input and go away by themselves.
struct Notice {
    std::string text;
    float seconds = 0;
    /// Above the cannon instead of below the level bar.
    bool isLow = false;
};

/// What the host shows over the game, which keeps running: a stack of dialogs, a spinner and a passing notice.
class Dialogs {
public:
    void show(Dialog dialog);
    /// The dialog that takes the player's input, or null.
    const Dialog* getTop() const { return stack_.empty() ? nullptr : &stack_.back(); }
    /// The waiting indicator counts as one.
    int count() const { return static_cast<int>(stack_.size()) + isWaiting_; }

    /// Closes the top dialog with that button, or the nearest that it has. Without one, dismisses the indicator.
    void answer(int button);
    /// Closes, with button 0, every dialog that owes its answer.
    void declineOwed();
    void select(int button);
    void type(const std::string& text);
    void eraseCharacter();

    void setWaiting(bool waiting) { isWaiting_ = waiting; }
    void setLoading(bool loading) { isLoading_ = loading; }
    bool isSpinning() const { return isWaiting_ || isLoading_; }

    void showNotice(Notice notice);
    /// Its text is empty when there is none.
    const Notice& getNotice() const { return notice_; }

    void update(float dt);
    float getAge() const { return age_; }
    /// Changes whenever the top dialog or the notice would look different.
    int getRevision() const { return revision_; }

private:
    std::vector<Dialog> stack_;
    bool isWaiting_ = false;
    bool isLoading_ = false;
    Notice notice_;
    float age_ = 0;
    int revision_ = 0;
};

}  // namespace host
