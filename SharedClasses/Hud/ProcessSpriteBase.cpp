/*
 * Draws a value bar by cutting one picture to the share that the value has of the total.
 * setBloodValue stores the value in the shared definition, picks the look and the blinking, and
 * leaves the cutting to updatePosition. initWithDef must have succeeded first, as both read def_
 * unchecked.
 */
#include "SharedClasses/Hud/ProcessSpriteBase.h"

#include <algorithm>

#include "SharedClasses/Hud/HudParts.h"
#include "engine/Engine.h"

using namespace engine;

ProcessDef* ProcessDef::defaultDef() {
    ProcessDef* def = autoreleased(new ProcessDef);
    def->setPicture("texiao_exp_1.png");
    return def;
}

bool ProcessSpriteBase::initWithDef(ProcessDef* def) {
    constexpr int kBarZ = 2;
    constexpr int kBarTag = 51;

    if (!def) return false;
    needFade_ = false;
    def_ = def;
    for (Ref<Sprite>* sprite : {&fullSprite_, &halfSprite_, &lessSprite_, &moveSprite_}) {
        *sprite = hud::picture(def->getPicture());
    }
    barSize_ = moveSprite_->getContentSize();
    barOrigin_ = {-barSize_.width / 2, 0};
    hud::place(this, moveSprite_.get(), barOrigin_, kBarZ, kBarTag);
    updatePosition();
    return true;
}

void ProcessSpriteBase::setBloodValue(int value) {
    const int total = def_->getTotalValue();
    if (value > total) return;
    def_->setCurrentValue(value);

    // With a total of 100, values up to 33 blink, 34 to 50 look half full and 51 upward look full.
    needFade_ = value <= total / 3;
    const Sprite* look = needFade_ ? lessSprite_ : value > total / 2 ? fullSprite_ : halfSprite_;
    moveSprite_->setDisplayFrame(look->getDisplayFrame());
    if (!needFade_) {
        moveSprite_->stopAllActions();
        // The blink may stop while the bar is faded out.
        moveSprite_->setOpacity(255);
    } else if (!blinking_) {
        moveSprite_->runAction(act::repeatForever(act::sequence(act::fadeOut(0.2f), act::fadeIn(0.2f))));
    }
    blinking_ = needFade_;
    updatePosition();
}

void ProcessSpriteBase::updatePosition() {
    const auto total = static_cast<float>(def_->getTotalValue());
    const float ratio = total > 0 ? std::clamp(static_cast<float>(def_->getCurrentValue()) / total, 0.0f, 1.0f) : 1;
    const float width = ratio * barSize_.width;
    moveSprite_->setTextureRect({0, 0, width, barSize_.height});
    // Half of a bar 80 wide is 40 wide and centred at -20, which keeps its left end at -40.
    moveSprite_->setPosition(barOrigin_ + Point(width / 2, 0));
}
