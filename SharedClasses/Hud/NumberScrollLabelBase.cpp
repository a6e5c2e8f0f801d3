/*
 * Keeps a row of digit labels that rolls from the value on show to a target. setNumber stores the
 * target and updateNumber works out the size and duration of a step; update then runs each frame,
 * moves shownNumber_ one step closer and has slideDigit exchange the digits that differ. The
 * number_ and shownNumber_ fields are equal when the row is at rest. initWithSize must run before
 * the row is resized, since rebuilding it needs the atlas name and character size stored there.
 */
#include "SharedClasses/Hud/NumberScrollLabelBase.h"

#include <algorithm>

#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

/// A large change is rolled in this many steps, one a frame.
constexpr int kStepsPerRoll = 60;

// Place 0 is the units digit: for 472, place 1 divides once to 47 and returns 7. Places beyond the
// number give 0, so the row shows leading zeros.
int digitAt(int value, int place) {
    for (; place > 0; --place) {
        value /= 10;
    }
    return value % 10;
}

}  // namespace

bool NumberScrollLabelBase::init() {
    return initWithSize("ui_text_01.png", {6, 20}, getTextWidth2(), getTextHeight2());
}

bool NumberScrollLabelBase::initWithSize(const std::string& atlasName, Size cellSize, float charWidth,
                                         float charHeight) {
    if (!Layer::init()) return false;
    // Both values start at the player's coins, so the label opens at rest instead of rolling up
    // from zero.
    number_ = shownNumber_ = PlayerActorBase::sharedActor()->getCoins();
    atlasName_ = atlasName;
    componentSize_ = cellSize;
    charWidth_ = charWidth;
    charHeight_ = charHeight;
    initAllComponents();
    scheduleUpdate();
    return true;
}

void NumberScrollLabelBase::setComponentSize(Size size) {
    componentSize_ = size;
    initAllComponents();
}

void NumberScrollLabelBase::setComponentNumber(int count) {
    componentCount_ = count;
    initAllComponents();
}

void NumberScrollLabelBase::initAllComponents() {
    setContentSize({componentCount_ * componentSize_.width, componentSize_.height});
    removeAllChildren();
    // The vector holds plain pointers to the children just removed, so it has to be emptied with
    // them.
    components_.clear();
    for (int place = 0; place < componentCount_; ++place) {
        if (AtlasLabel* digit = addDigit(place, componentSize_.height / 2)) components_.push_back(digit);
    }
}

void NumberScrollLabelBase::reloadAllComponents() {
    setContentSize({componentCount_ * componentSize_.width, componentSize_.height});
    // Only the text changes; a digit in the middle of a slide goes on sliding.
    for (int place = 0; place < std::ssize(components_); ++place) {
        components_[place]->setString(std::to_string(digitAt(shownNumber_, place)));
    }
}

AtlasLabel* NumberScrollLabelBase::addDigit(int place, float y) {
    AtlasLabel* digit =
        hud::digits(std::to_string(digitAt(shownNumber_, place)), atlasName_, {charWidth_, charHeight_});
    // Places count from the right: with three cells 6 wide, place 0 is centred at x 15 and place 2
    // at x 3.
    return hud::place(this, digit, {(componentCount_ - place - 0.5f) * componentSize_.width, y});
}

void NumberScrollLabelBase::setNumber(int value) {
    // The test is against the target, not the value on show, so repeating a target during a roll
    // leaves its pace alone.
    if (value == number_) return;
    number_ = value;
    updateNumber();
}

void NumberScrollLabelBase::updateNumber() {
    const int difference = number_ - shownNumber_;
    if (difference == 0) return;
    // The division truncates: a change of 150 gives steps of 2, so 75 of them, each lasting 1/150
    // second. A change below 60 would give 0 and never move, hence the single unit in its
    // direction.
    step_ = difference / kStepsPerRoll;
    if (step_ == 0) step_ = difference > 0 ? 1 : -1;
    stepDuration_ = 1.0f / static_cast<float>(std::abs(difference));
}

void NumberScrollLabelBase::update(float) {
    // The units digit paces the roll: no step starts while it slides.
    if (components_.empty() || components_[0]->getNumberOfRunningActions() > 0 || shownNumber_ == number_) return;

    const int before = shownNumber_;
    const int left = number_ - shownNumber_;
    // The last step is cut to what is left, so the roll lands exactly on the target: with a step
    // of 2 and 1 left it moves by 1.
    shownNumber_ += step_ > 0 ? std::min(step_, left) : std::max(step_, left);
    for (int place = 0; place < std::ssize(components_); ++place) {
        if (digitAt(before, place) != digitAt(shownNumber_, place)) slideDigit(place);
    }
}

void NumberScrollLabelBase::slideDigit(int place) {
    // Counting up, the digits come down from above.
    const float rest = componentSize_.height / 2;
    const float entry = step_ > 0 ? componentSize_.height : -componentSize_.height;

    AtlasLabel* leaving = components_[place];
    const float x = leaving->getPositionX();
    // A digit still sliding in would otherwise have two moves pulling at it.
    leaving->stopAllActions();
    leaving->runAction(act::sequence(act::moveTo(stepDuration_, {x, rest - entry}),
                                     hud::callOwner(this, &NumberScrollLabelBase::removeComponent)));

    // The new digit reads shownNumber_, which update has already advanced. In a cell 20 high,
    // counting up, it starts at y 30 and rests at 10 while the old one leaves toward -10.
    components_[place] = addDigit(place, rest + entry);
    components_[place]->runAction(act::moveTo(stepDuration_, {x, rest}));
}

void NumberScrollLabelBase::visit(const Transform& parent) {
    if (!isVisible()) return;
    const bool hasOwnClip = scissorRect_.size.width > 0 || scissorRect_.size.height > 0;
    // The clip lasts as long as this object, so it has to be a named local that outlives the
    // drawing of the children. One positive side is enough for the caller's rectangle to replace
    // the label's own bounds.
    const ScissorScope clip(hasOwnClip ? scissorRect_ : (parent * getTransform()).apply(Rect({}, getContentSize())));
    Layer::visit(parent);
}
