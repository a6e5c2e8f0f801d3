#pragma once

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// What the driver sees of the running game. Unlike the host, it looks inside.
namespace drive {

struct Button {
    int tag;
    /// In frame pixels, y down.
    engine::Rect box;
};

/// The menu items on screen that are shown and enabled, in drawing order.
std::vector<Button> findButtons();
/// In frame pixels: the GO button or the chest that the five-chest game is waiting for.
std::optional<engine::Point> findChestMove();
/// The game's part of the `state` line.
Json::Value describeGame();
/// Where the player is, in a word or two: "stage 2", "shop", "super weapon".
std::string describePlace();
/// In design points: of the fish on screen that a shot of `range` from `origin` reaches, the one with the most
/// neighbours.
std::optional<engine::Point> findThickestSchool(engine::Point origin, float range);

}  // namespace drive
