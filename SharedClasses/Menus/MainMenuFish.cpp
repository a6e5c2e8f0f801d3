/*
 * Sends fish across the menu in waves. A factory runs a clock over one wave and turns its due
 * entries into fish, which it hands to the scene. The scene then calls `swim` with the time step
 * until the fish reports the end of its path. The position comes from a Bezier curve of the fifth
 * degree through `pointAt`, and the heading from a point slightly ahead.
 */
#include "SharedClasses/Menus/MainMenuFish.h"

#include "SharedClasses/Fish/FishPaths.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXSprite.h"

using namespace engine;

namespace {

/// The animation of each class index. The menu numbers its fish differently from the play scene.
constexpr std::array kSpriteNames{"smallfishactor", "croaker", "angelfish", "puffer",  "progy",
                                  "amphiprion",     "bream",   "chelonian", "lantern", "ray",
                                  "grouper",        "shark",   "shark",     "shark",   "shark"};

}  // namespace

MainMenuFish::MainMenuFish(const std::string& spriteName, SpriteBatch* batchNode)
    : sprite_(GXSprite::create(spriteName)) {
    // Without an animation the fish still swims its path, only unseen, which is why the methods
    // below test `sprite_`.
    if (!sprite_) return;
    sprite_->setSpriteBN(batchNode);
    if (!sprite_->getSprite()->getParent()) batchNode->addChild(sprite_->getSprite());
    sprite_->setUpdatebySelf(true);
}

MainMenuFish::~MainMenuFish() {
    if (!sprite_) return;
    // The batch node holds the picture too, so it has to be taken out or it would stay on the
    // screen after the fish is gone.
    sprite_->getSprite()->removeFromParent();
    sprite_->setUpdatebySelf(false);
}

// Has to run before `swim`, which divides by `duration_` and reads all six points.
void MainMenuFish::unwindMoveData(const MoveDataBezier& path) {
    points_ = path.points();
    duration_ = path.time;
    elapsed_ = 0;
    setPosition(points_.front());
    if (sprite_) sprite_->setAction(path.action);
}

bool MainMenuFish::swim(float dt) {
    elapsed_ += dt;
    // `position_` is still that of the previous step, so the fish faces from there to where it
    // will be one step later. With a duration of 10, steps of 0.1 and `elapsed_` now 2.1, the
    // heading runs from 0.20 to 0.22 of the path. Near the end the last heading is kept.
    const float ahead = (elapsed_ + dt) / duration_;
    if (ahead < 1) handleActorRotation((pointAt(ahead) - position_).normalized());

    const float t = elapsed_ / duration_;
    setPosition(pointAt(t));
    return t >= 1;
}

void MainMenuFish::setPosition(Point position) {
    position_ = position;
    if (sprite_) sprite_->setPosition(position);
}

void MainMenuFish::handleActorRotation(Point direction) {
    if (sprite_) sprite_->setRotation(rotationForDirection(direction));
}

Point MainMenuFish::pointAt(float t) const {
    const auto& p = points_;
    return {obtainBezierat5(p[0].x, p[1].x, p[2].x, p[3].x, p[4].x, p[5].x, t),
            obtainBezierat5(p[0].y, p[1].y, p[2].y, p[3].y, p[4].y, p[5].y, t)};
}

// The weights are 1, 5, 10, 10, 5 and 1 times the powers of `t` and `u`. At `t` = 0 the result is
// `a`, at 1 it is `f`, and at 0.5 it is (a + 5b + 10c + 10d + 5e + f) / 32.
float MainMenuFish::obtainBezierat5(float a, float b, float c, float d, float e, float f, float t) {
    const float u = 1 - t;
    const float t2 = t * t;
    const float u2 = u * u;
    return u2 * u2 * u * a + 5 * t * u2 * u2 * b + 10 * t2 * u2 * u * c + 10 * t2 * t * u2 * d + 5 * t2 * t2 * u * e +
           t2 * t2 * t * f;
}

void MainMenuFishFactory::loadData(const ScreenWaveUnitData& entry) {
    clock_.start(scene_.getWave(entry.fishWaveIdx), entry.delay);
}

bool MainMenuFishFactory::refresh(float dt) {
    // Due entries go out before the end of the wave is tested, so those of the last step are not
    // lost.
    for (const auto& entry : clock_.advance(dt)) {
        spawn(*entry);
    }
    if (!clock_.isFinished()) return false;
    resetData();
    return true;
}

void MainMenuFishFactory::spawn(const ActorTrackData& entry) {
    const auto* path = dynamic_cast<const MoveDataBezier*>(entry.moveData.get());
    const auto kind = static_cast<std::size_t>(entry.actorName);
    // Entries with another kind of path, an unusable curve or an unknown animation are skipped. A
    // negative index turns into a huge unsigned one and fails the same test.
    if (!path || !path->isSwimmable() || kind >= kSpriteNames.size()) return;

    auto fish = makeRef<MainMenuFish>(kSpriteNames[kind], scene_.getFishBatchNode());
    fish->unwindMoveData(*path);
    scene_.addFish(std::move(fish));
}
