#pragma once

#include <random>

#include "engine/core/Geometry.h"

class GameSceneBase;

namespace bench {

/// Holds a real play scene at a fixed crowd of fish, open nets and flying coins, all of them on screen. They are the
/// game's own actors: the nets catch, and the catches pay and show as they do in play.
class BusySea {
public:
    static constexpr int kNets = 10;
    static constexpr int kCoins = 30;

    BusySea(GameSceneBase& scene, int fish) : scene_(scene), fish_(fish) {}

    /// Replaces what has left and removes what is too many. Call it before each frame.
    void restock();

private:
    void hold(const char* group, int count, void (BusySea::*add)());
    void addFish();
    void addNet();
    void addCoin();
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    engine::Point anywhere();

    GameSceneBase& scene_;
    const int fish_;
    std::mt19937 random_;
};

}  // namespace bench
