#pragma once

#include <optional>

#include "engine/scene/Layer.h"

/// A reward on its way to the HUD. It is granted on arrival, sparkles there and removes itself.
class DropItemLayer : public engine::Layer {
public:
    virtual void addRewards() {}
    /// The arrival.
    virtual void quit() {}

protected:
    /// Moves the carrier to the target, then quits.
    void fly(engine::Node* carrier, engine::Point target, float speed);
};

/// Gems, flying to the gem button.
class DropGems : public DropItemLayer {
public:
    using DropItemLayer::init;
    /// One gem from a point, or from the middle of the screen.
    bool init(std::optional<engine::Point> start);
    /// Starts the flight of a drop that was made empty.
    void initGem(engine::Point start, int count);

    void addRewards() override;
    void quit() override;

private:
    int count_ = 0;
};

/// A fifth of a gauge of energy, flying to the cannon.
class DropEnergy : public DropItemLayer {
public:
    using DropItemLayer::init;
    bool init(engine::Point start);

    void addRewards() override;
    void quit() override;
};

/// Firecracker shells, flying to the shell button.
class DropFirecracker : public DropItemLayer {
public:
    using DropItemLayer::init;
    bool init(std::optional<engine::Point> start, int count);

    void addRewards() override;
    void quit() override;

private:
    void initFirecracker();
    void propAction();
    void numberAction();

    int count_ = 0;
    engine::Point start_;
};
