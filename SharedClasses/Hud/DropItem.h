#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "engine/scene/Layer.h"

/// Where a drop starts (the middle of the screen without a point) and, for firecrackers, how many shells it brings.
struct DropArgument {
    std::optional<engine::Point> point;
    int count = 1;
};

/// The layer that holds every drop in flight. There is one for the whole process, and each stage adds it anew.
class DropItemRegisterLayer : public engine::Layer {
public:
    static DropItemRegisterLayer* shareRegister();

    void dropGem(const DropArgument& argument);
    void dropEnergy(const DropArgument& argument);
    void dropFirecracker(const DropArgument& argument);

    /// Grants whatever is still in flight and empties the layer.
    void clearAllDropItems();
};

/// A reward that a catch may throw toward the HUD.
struct DropItem {
    DropItemRegisterLayer* target = nullptr;
    void (DropItemRegisterLayer::*operation)(const DropArgument&) = nullptr;
    DropArgument argument;
    int weight = 100;
};

/// Sets drops off.
class DropItemManage {
public:
    /// False for an item without a target or an operation.
    static bool dropTrigger(const DropItem& item);
    /// Sets off one of the items, drawn by weight; false when none was drawn.
    static bool dropTriggers(std::initializer_list<DropItem> items);
    /// The index of an item drawn by weight, or -1.
    static int weightRandom(std::span<const DropItem> items);
};
