#pragma once

#include <initializer_list>

#include "SharedClasses/Play/GameBackgroundLayerBase.h"

/// This edition's sea floor, which knows where each stage's creatures sit.
class GameBackgroundLayer : public GameBackgroundLayerBase {
public:
    static GameBackgroundLayer* nodeWith(int stage);

    void initNPCLevel1() override;
    void initNPCLevel2() override;
    void initNPCLevel3() override;
    void initNPCLevel4() override;

private:
    struct Creature {
        int tag;
        engine::Sprite* (*make)();
        engine::Point position;
        float rotation = 0;
    };

    /// The tag of a creature that has its place but stays off the sea floor.
    static constexpr int kNotShown = kNoTag;

    void replaceCreatures(std::initializer_list<Creature> creatures);
};
