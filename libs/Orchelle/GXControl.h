#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Layer;
}
class GXControl;

/// Receives the touches that no menu or layer has swallowed, in design points.
class GXControlDelegate {
public:
    /// The first touch has moved by `delta`.
    virtual void controlDPad(GXControl* control, const engine::Point& delta) {}
    virtual void controlNewPosition(GXControl* control, const engine::Point& point) {}
    /// Every touch that began, each written as "{%f,%f}". It follows controlNewPosition.
    virtual void controlNewPositions(GXControl* control, const std::vector<std::string>& points) {}
    virtual void controlEndPosition(GXControl* control, const engine::Point& point) {}

protected:
    ~GXControlDelegate() = default;
};

/// The one shared source of touch input for the current scene. GXSwipe is the only kind.
class GXControl : public engine::Object {
public:
    static constexpr int kTypeSwipe = 1;

    GXControl();
    ~GXControl() override;

    static GXControl* sharedControl();
    static bool hasSharedControl();
    /// Keeps a shared control of that type or replaces it. Any type but kTypeSwipe raises an assertion.
    static bool setSharedControl(int type);
    static void purgeSharedControl();
    /// The names of the control types.
    static const std::array<const char*, 4>& controlName();

    /// The layer with the control's on-screen parts; the swipe control has none.
    virtual engine::Layer* getLayer() const;
    virtual bool getEnable() const { return enabled_; }
    virtual void setEnable(bool enabled) { enabled_ = enabled; }
    virtual int getType() const { return type_; }
    virtual GXControlDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GXControlDelegate* delegate) { delegate_ = delegate; }

private:
    engine::Ref<engine::Layer> layer_;
    int type_ = kTypeSwipe;
    bool enabled_ = false;
    GXControlDelegate* delegate_ = nullptr;
};
