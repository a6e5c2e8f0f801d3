/*
 * Fits the design area to the frame with the larger of the two axis scales, cropping the other
 * axis equally at both ends. Either setter works out the layout anew, and both conversions rest on
 * its result.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

View& View::shared() {
    static View view;
    return view;
}

void View::setFrameSize(Size size) {
    frame_ = size;
    layOut();
}

void View::setDesignResolution(Size size) {
    design_ = size;
    layOut();
}

void View::layOut() {
    const Size design = getDesignResolution();
    if (!hasFrame() || design.height <= 0) return;
    const float scaleX = frame_.width / design.width;
    const float scaleY = frame_.height / design.height;
    scale_ = std::max(scaleX, scaleY);
    // A design of 480 x 320 on a frame of 800 x 640 has scales 1.67 and 2. Scale 2 shows 400 x 320
    // points, starting at x = 40.
    const Size shown = scaleX >= scaleY ? Size(design.width, frame_.height * design.width / frame_.width)
                                        : Size(frame_.width * design.height / frame_.height, design.height);
    visible_ = {design.center() - shown.center(), shown};
}

Point View::frameToDesign(Point pixel) const {
    return visible_.leftTop() + Point(pixel.x, -pixel.y) / scale_;
}

Point View::designToFrame(Point point) const {
    return Point(point.x - visible_.minX(), visible_.maxY() - point.y) * scale_;
}

}  // namespace engine
