/*
 * Shows the picture of a stage's sea floor and starts its music. initWith() runs both steps from
 * the stage number, which selects the picture's file name and the tune. The layer can also hold
 * one self-updating sprite drawn through a batch. The creature methods build looping sprites out
 * of numbered frames, with the small Creature helper combining played and held frames into one
 * routine.
 */
#include "SharedClasses/Play/GameBackgroundLayerBase.h"

#include "SharedClasses/Play/StageKit.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCResource.h"
#include "libs/Orchelle/GXSprite.h"

using namespace engine;

namespace {

constexpr float kCreatureFrameTime = 0.15f;

/// The frames of one kind of creature.
struct Creature {
    // A format string with one place for the frame number, so frame 3 of "haima_00%d.png" is
    // "haima_003.png".
    const char* pattern;

    Action play(int first, int last) const { return hud::playFrames(pattern, first, last, kCreatureFrameTime); }
    Action hold(int frame, int frames) const {
        // A still is an animation of one long frame, so holding for 25 frames lasts 25 times 0.15,
        // or 3.75 seconds.
        return hud::playFrames(pattern, frame, frame, static_cast<float>(frames) * kCreatureFrameTime);
    }
    Sprite* doing(const Action& routine) const {
        // The sprite starts on frame 1, whichever frame the routine opens with.
        Sprite* sprite = hud::picture(format(pattern, 1));
        sprite->runAction(act::repeatForever(routine));
        return sprite;
    }
};

}  // namespace

GameBackgroundLayerBase::~GameBackgroundLayerBase() {
    // addSpriteX() switched self-updating on. It is switched off here because dropping this
    // reference need not destroy the sprite.
    if (sprite_) sprite_->setUpdatebySelf(false);
}

bool GameBackgroundLayerBase::initWith(int stage) {
    init();
    initBackground(stage);
    playMusic(stage);
    return true;
}

void GameBackgroundLayerBase::addPicture(const std::string& name, Point anchor, Point position) {
    constexpr int kPictureZ = -2;
    // The negative order keeps the picture behind children placed at the default order.
    constexpr int kPictureTag = 990;
    hud::place(this, hud::picture(name), position, kPictureZ, kPictureTag)->setAnchorPoint(anchor);
}

void GameBackgroundLayerBase::initBackground() {
    stage_ = 0;
    addPicture("bj01.jpg", {0, 0}, {0, 0});
}

void GameBackgroundLayerBase::initBackground(int stage) {
    stage_ = stage;
    addPicture(format("bj0%d_01.png", stage), kAnchorCentre, visibleRect().center());
}

void GameBackgroundLayerBase::playMusic(int stage) {
    constexpr std::array kTunes{"music_1.ogg", "music_6.ogg", "music_3.ogg", "music_aegean.ogg"};
    // Stages count from 1 and the array from 0, so stage 4 plays the fourth tune. A stage outside
    // 1 to 4 leaves the current music alone.
    if (stage >= 1 && stage <= std::ssize(kTunes)) Audio::shared().playBackgroundMusic(kTunes[stage - 1], true);
}

void GameBackgroundLayerBase::removeFromParentAndCleanup(bool cleanup) {
    TextureCache::shared().removeUnusedTextures();
    removeFromParent(cleanup);
}

void GameBackgroundLayerBase::setSpsprite(GXSprite* sprite) {
    sprite_ = sprite;
}

void GameBackgroundLayerBase::addSpriteX(const std::string& animationFile, const std::string& texture, Point position,
                                         float rotation, float scale) {
    SpriteBatch* batch = SpriteBatch::create(CCResource::getName(texture));
    GXSprite* sprite = GXSprite::create(animationFile);
    // Nothing has been added to the layer yet, so a missing texture or animation leaves it as it
    // was.
    if (!batch || !sprite) return;
    batch->setRotation(rotation);
    batch->setScale(scale);
    hud::place(this, batch, position);
    sprite->setSpriteBN(batch);
    sprite->setAction(0);
    sprite->setUpdatebySelf(true);
    setSpsprite(sprite);
}

Sprite* GameBackgroundLayerBase::haibeiAni() {
    const Creature shell{"haibei_00%d.png"};
    // One cycle takes 8.25 seconds: 3.75 on frame 1, 0.75 through the frames, 3 on frame 5 and
    // 0.75 back.
    return shell.doing(act::sequence(shell.hold(1, 25), shell.play(1, 5), shell.hold(5, 20), shell.play(5, 1)));
}

Sprite* GameBackgroundLayerBase::haixingAni() {
    const Creature starfish{"haixing_00%d.png"};
    return starfish.doing(act::sequence(starfish.play(1, 5), starfish.play(5, 1)));
}

Sprite* GameBackgroundLayerBase::jijuxieAni() {
    const Creature hermit{"jijuxie_00%d.png"};
    return hermit.doing(act::sequence(hermit.hold(5, 15), hermit.play(5, 1), hermit.hold(1, 5), hermit.play(1, 5)));
}

Sprite* GameBackgroundLayerBase::longxiaAni() {
    const Creature lobster{"longxia_00%d.png"};
    return lobster.doing(lobster.play(1, 5));
}

Sprite* GameBackgroundLayerBase::haimaAni() {
    const Creature seaHorse{"haima_00%d.png"};
    return seaHorse.doing(hud::playFrames(seaHorse.pattern, 1, 4, 2 * kCreatureFrameTime));
}

Sprite* GameBackgroundLayerBase::pangxieAni() {
    constexpr Point kStroll{20, 20};
    const Creature crab{"pangxie_00%d.png"};
    // Each leg round takes 0.75 seconds of movement and 1.5 of rest, so two rounds last 4.5
    // seconds. The walk below has the same rhythm and length, which keeps the legs moving just
    // while the crab does. Changing one timing means changing the other.
    const Action legs = act::repeat(act::sequence(crab.play(1, 5), crab.hold(5, 10)), 2);
    const Action walk =
        act::sequence(act::moveBy(0.75f, kStroll), act::delay(1.5f), act::moveBy(0.75f, -kStroll), act::delay(1.5f));
    return crab.doing(act::spawn(legs, walk));
}
