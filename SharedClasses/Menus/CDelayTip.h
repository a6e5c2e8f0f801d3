#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A node that appears after a delay, stays for a time and then removes itself. Its creator sets the times, calls
/// `start` and adds it to a node, which owns it.
class CDelayTip : public engine::Node {
public:
    void start();
    virtual void show(engine::Node* node);
    virtual void finishShow(engine::Node* node);
    virtual void finishHide() { uninit(); }
    /// Removes the tip.
    virtual void uninit();

    float getDelayTime() const { return delayTime_; }
    void setDelayTime(float seconds) { delayTime_ = seconds; }
    /// With 0 the tip stays until its owner removes it.
    float getShowTime() const { return showTime_; }
    void setShowTime(float seconds) { showTime_ = seconds; }
    /// Whether the tip removes itself when its time is up.
    bool getAutoRelease() const { return autoRelease_; }
    void setAutoRelease(bool autoRelease) { autoRelease_ = autoRelease; }

private:
    float delayTime_ = 0;
    float showTime_ = 0;
    bool autoRelease_ = false;
};

/// A delayed speech bubble that points at a place and opens towards the side where it fits.
class CDelayTextTip : public CDelayTip {
public:
    void initTextWithPos(const std::string& text, engine::Point position);
    void uninit() override;

private:
    engine::Node* popupBox_ = nullptr;
};
