/*
 * Fills the sea floor with the creatures of one stage. Each `initNPCLevel` method passes a table
 * of tag, maker, place and rotation to `replaceCreatures`, which clears the earlier creatures
 * before it adds the new ones.
 */
#include "Classes/Play/GameBackgroundLayer.h"

#include "SharedClasses/Hud/HudParts.h"
#include "engine/Engine.h"

using namespace engine;

GameBackgroundLayer* GameBackgroundLayer::nodeWith(int stage) {
    auto* layer = autoreleased(new GameBackgroundLayer);
    // Runs after construction, so virtual calls made from it reach this class's overrides.
    layer->initWith(stage);
    return layer;
}

void GameBackgroundLayer::replaceCreatures(std::initializer_list<Creature> creatures) {
    constexpr int kFirstTag = 993;
    constexpr int kLastTag = 999;
    constexpr Size kLayout{1280, 752};
    // Clears the whole tag range, whichever tags the last stage used. A creature tagged outside
    // 993 to 999 would survive the change of stage.
    for (int tag = kFirstTag; tag <= kLastTag; ++tag) {
        removeChildByTag(tag);
    }

    hud::loadSheet("SeaCreatures.plist");
    const Size screen = visibleRect().size;
    for (const Creature& creature : creatures) {
        Sprite* sprite = creature.make();
        // Places are given for a 1280 by 752 layout and scaled on each axis: on a 640 by 376
        // screen, {375, 593} becomes {187.5, 296.5}.
        sprite->setPosition(
            {creature.position.x * screen.width / kLayout.width, creature.position.y * screen.height / kLayout.height});
        sprite->setRotation(creature.rotation);
        if (creature.tag != kNotShown) addChild(sprite, 0, creature.tag);
    }
}

void GameBackgroundLayer::initNPCLevel1() {
    // A fourth value is the rotation; entries without it stay at 0.
    replaceCreatures({{999, haibeiAni, {375, 593}},
                      {997, pangxieAni, {671, 588}},
                      {996, haixingAni, {656, 423}},
                      {995, longxiaAni, {1004, 494}, 100},
                      {994, longxiaAni, {373, 69}, 30},
                      {993, longxiaAni, {725, 103}, 290}});
}

void GameBackgroundLayer::initNPCLevel2() {
    replaceCreatures({{999, pangxieAni, {181, 196}},
                      {998, pangxieAni, {1088, 632}},
                      {997, pangxieAni, {181, 196}},
                      {996, jijuxieAni, {516, 118}},
                      {995, haimaAni, {191, 313}},
                      {994, haimaAni, {903, 487}},
                      {kNotShown, longxiaAni, {306, 597}, 100}});
}

void GameBackgroundLayer::initNPCLevel3() {
    replaceCreatures({{999, pangxieAni, {246, 222}},
                      {998, haixingAni, {884, 349}},
                      {997, jijuxieAni, {191, 304}},
                      {996, jijuxieAni, {1063, 173}},
                      {kNotShown, longxiaAni, {463, 450}, 100}});
}

void GameBackgroundLayer::initNPCLevel4() {
    // Uses only four tags; creatures left at 993 to 995 by another stage are still removed.
    replaceCreatures({{999, haibeiAni, {940, 113}},
                      {998, haixingAni, {998, 349}},
                      {997, jijuxieAni, {931, 401}},
                      {996, haimaAni, {401, 289}}});
}
