/*
 * Draws loading progress by widening the visible part of two sprites. The layout binds the sprites
 * through the registered setters, didLoadFromCCB hides them, and each updatePercent reveals the
 * matching share. The total must be set before progress is reported.
 */
#include "SharedClasses/Shell/LoadingLayer.h"

#include <algorithm>

#include "engine/scene/Particles.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr PerResolution<Point> kBubblesPosition{{{240, 54}, {512, 150}, {480, 108}, {284, 54}, {512, 108}}};

}  // namespace

CGenDynamic LoadingLayer::LoadingLayergd("LoadingLayer", &LoadingLayer::createInstance);

void LoadingLayer::Gauge::empty() {
    if (!sprite) return;
    // The full size is taken before the rectangle is emptied, because fill() scales from it.
    fullSize = sprite->getContentSize();
    sprite->setTextureRect({});
}

void LoadingLayer::Gauge::fill(float fraction) const {
    if (sprite) sprite->setTextureRect({0, 0, fraction * fullSize.width, fullSize.height});
}

void LoadingLayer::registProperty() {
    bindSetter("setprogressBar", &LoadingLayer::setprogressBar);
    bindSetter("setloadingText", &LoadingLayer::setloadingText);
}

void LoadingLayer::didLoadFromCCB() {
    progressBar_.empty();
    loadingText_.empty();
    if (Particles* bubbles = Particles::create(CCResource::getName("lizi_loading.plist"))) {
        bubbles->setPosition(kBubblesPosition.get());
        addChild(bubbles);
    }
}

void LoadingLayer::initWithResourCount(int total) {
    total_ = total;
    current_ = 0;
}

void LoadingLayer::updatePercent(int count) {
    current_ = std::min(count, total_);
    // With 3 of 12 loaded the fraction is 0.25, and a 200 wide sprite shows 50. A total of 0 shows
    // the full picture and avoids dividing by zero.
    const float fraction = total_ > 0 ? static_cast<float>(current_) / total_ : 1;
    progressBar_.fill(fraction);
    loadingText_.fill(fraction);
}
