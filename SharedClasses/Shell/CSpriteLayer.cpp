/*
 * Loads two pictures, each from a file or a sheet frame, and hangs the second on the first as its
 * child.
 */
#include "SharedClasses/Shell/CSpriteLayer.h"

#include "extern/Anchors.h"

using namespace engine;

namespace {

Sprite* loadSprite(const std::string& name, bool fromFrame) {
    return fromFrame ? Sprite::createWithFrameName(name) : Sprite::create(name);
}

}  // namespace

Sprite* CSpriteLayer::setButtonBox(const std::string& outer, const std::string& inner, ButtonLoad load, Point offset,
                                   float innerScale, float outerScale) {
    if (load < kButtonLoadFrameFrame || load > kButtonLoadFileFile) return nullptr;
    Sprite* box = loadSprite(outer, load == kButtonLoadFrameFrame || load == kButtonLoadFrameFile);
    Sprite* face = loadSprite(inner, load == kButtonLoadFrameFrame || load == kButtonLoadFileFrame);
    if (!box || !face) return nullptr;

    face->setAnchorPoint(kAnchorCentre);
    // The place is in the box's unscaled units: a box of 100 by 40 with offset (0, 5) puts the
    // face at (50, 25).
    face->setPosition(box->getContentSize().center() + offset);
    face->setScale(innerScale);
    // Scales the face too, as its child: 0.5 inside 2 is drawn at 1.
    box->setScale(outerScale);
    box->addChild(face);
    return box;
}
