#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// How full a value bar is.
enum class eBloodState { Full, Half, Less };

/// What a value bar shows: a value out of a total, and the picture to cut to it.
class ProcessDef : public engine::Object {
public:
    /// The experience bar, half full.
    static ProcessDef* defaultDef();

    int getTotalValue() const { return totalValue_; }
    void setTotalValue(int value) { totalValue_ = value; }
    int getCurrentValue() const { return currentValue_; }
    void setCurrentValue(int value) { currentValue_ = value; }
    eBloodState getCurState() const { return curState_; }
    void setCurState(eBloodState state) { curState_ = state; }
    eBloodState getPreState() const { return preState_; }
    void setPreState(eBloodState state) { preState_ = state; }
    const std::string& getPicture() const { return picture_; }
    void setPicture(std::string file) { picture_ = std::move(file); }
    // The bar draws no track, and takes its size from the picture.
    const std::string& getTrackPicture() const { return trackPicture_; }
    void setTrackPicture(std::string file) { trackPicture_ = std::move(file); }
    engine::Size getSize() const { return size_; }
    void setSize(engine::Size size) { size_ = size; }

private:
    int totalValue_ = 100;
    int currentValue_ = 50;
    eBloodState curState_ = eBloodState::Full;
    eBloodState preState_ = eBloodState::Full;
    std::string trackPicture_;
    std::string picture_;
    engine::Size size_;
};

/// A bar that grows rightward from the left end of a track centred on this sprite.
class ProcessSpriteBase : public engine::Sprite {
public:
    /// False without a definition.
    bool initWithDef(ProcessDef* def);

    ProcessDef* getDef() const { return def_; }
    /// Shows a value; at a third of the total or less the bar blinks. A value above the total is ignored.
    void setBloodValue(int value);
    /// Redraws the bar from its definition. Without a positive total it is full.
    void updatePosition();

    bool getNeedFade() const { return needFade_; }
    void setNeedFade(bool fade) { needFade_ = fade; }
    void setFullSprite(engine::Sprite* sprite) { fullSprite_ = sprite; }
    void setHalfSprite(engine::Sprite* sprite) { halfSprite_ = sprite; }
    void setLessSprite(engine::Sprite* sprite) { lessSprite_ = sprite; }
    /// The part that is drawn.
    engine::Sprite* getMoveSprite() const { return moveSprite_; }
    void setMoveSprite(engine::Sprite* sprite) { moveSprite_ = sprite; }

private:
    engine::Ref<ProcessDef> def_;
    engine::Size barSize_;
    engine::Point barOrigin_;
    engine::Ref<engine::Sprite> fullSprite_;
    engine::Ref<engine::Sprite> halfSprite_;
    engine::Ref<engine::Sprite> lessSprite_;
    engine::Ref<engine::Sprite> moveSprite_;
    bool needFade_ = false;
    bool blinking_ = false;
};
