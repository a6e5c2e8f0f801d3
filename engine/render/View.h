#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// How the design resolution lies on the GL surface: scaled evenly until it covers the frame, and centred.
class View {
public:
    static View& shared();

    /// In pixels. Empty until the surface exists.
    void setFrameSize(Size size);
    Size getFrameSize() const { return frame_; }
    bool hasFrame() const { return frame_.width > 0 && frame_.height > 0; }

    void setDesignResolution(Size size);
    /// The frame's size until a design resolution is set.
    Size getDesignResolution() const { return design_.width > 0 ? design_ : frame_; }

    /// Pixels to a point.
    float getScale() const { return scale_; }
    /// The part of the design that the frame shows.
    const Rect& getVisibleRect() const { return visible_; }

    /// Between design points and frame pixels with y down.
    Point frameToDesign(Point pixel) const;
    Point designToFrame(Point point) const;

private:
    void layOut();

    Size frame_;
    Size design_;
    float scale_ = 1;
    Rect visible_;
};

/// The design resolution.
inline Size winSize() {
    return View::shared().getDesignResolution();
}
/// What of it is on screen; `center()`, `leftTop()` and the like are the anchors of the screen.
inline Rect visibleRect() {
    return View::shared().getVisibleRect();
}

}  // namespace engine
