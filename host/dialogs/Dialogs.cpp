/*
 * Keeps the stack of open dialogs, the spinner's flags and the passing notice, all without
 * drawing. Input reaches only the top dialog, and answering closes it before its callback runs.
 * Changes to a dialog or the notice raise a revision number, by which a view knows when to paint
 * again.
 */
#include "host/dialogs/Dialogs.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr std::size_t kMaxInputBytes = 120;

// With three buttons, 7 becomes 2 and -1 becomes 0; a dialog without buttons gives 0.
int nearestButton(const Dialog& dialog, int button) {
    return std::max(0, std::min(button, static_cast<int>(dialog.buttons.size()) - 1));
}

}  // namespace

void Dialogs::show(Dialog dialog) {
    stack_.push_back(std::move(dialog));
    ++revision_;
}

void Dialogs::answer(int button) {
    if (stack_.empty()) {
        isWaiting_ = false;
        return;
    }
    // Taken off the stack before the callback, which may itself show or answer dialogs.
    const Dialog dialog = std::move(stack_.back());
    stack_.pop_back();
    ++revision_;
    if (dialog.onAnswer) dialog.onAnswer(nearestButton(dialog, button), dialog.input.value_or(""));
}

void Dialogs::declineOwed() {
    // The iterator form: clang 14 cannot instantiate the ranges one over libstdc++ 12's subrange.
    std::stable_partition(stack_.begin(), stack_.end(), std::not_fn(&Dialog::owesAnswer));
    // The partition has moved those that owe to the top, in their old order, so the loop stops at
    // the first that does not.
    while (getTop() && getTop()->owesAnswer) {
        answer(0);
    }
}

void Dialogs::select(int button) {
    if (stack_.empty()) return;
    const int nearest = nearestButton(stack_.back(), button);
    if (std::exchange(stack_.back().selected, nearest) != nearest) ++revision_;
}

void Dialogs::type(const std::string& text) {
    if (stack_.empty() || !stack_.back().input) return;
    std::string& input = *stack_.back().input;
    // Text that does not fit is refused whole, so no UTF-8 character is cut in two.
    if (input.size() + text.size() <= kMaxInputBytes) input += text;
    ++revision_;
}

void Dialogs::eraseCharacter() {
    if (stack_.empty() || !stack_.back().input) return;
    std::string& input = *stack_.back().input;
    while (!input.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so removing a two-byte letter
        // takes two rounds.
        const bool wasFirstByte = (input.back() & 0xC0) != 0x80;
        input.pop_back();
        if (wasFirstByte) break;
    }
    ++revision_;
}

void Dialogs::showNotice(Notice notice) {
    notice_ = std::move(notice);
    ++revision_;
}

void Dialogs::update(float dt) {
    age_ = isSpinning() ? age_ + dt : 0;
    if (!notice_.text.empty() && (notice_.seconds -= dt) <= 0) showNotice({});
}

}  // namespace host
