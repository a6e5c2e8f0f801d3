/*
 * Puts drops on one shared layer and picks among weighted ones. dropTriggers draws an index with
 * weightRandom, and dropTrigger then calls the chosen item's operation on its target.
 */
#include "SharedClasses/Hud/DropItem.h"

#include "SharedClasses/Hud/DropItemLayer.h"
#include "engine/Engine.h"

using namespace engine;

DropItemRegisterLayer* DropItemRegisterLayer::shareRegister() {
    // It is never released, since the engine may be gone by the time that statics are destroyed.
    static auto* const layer = new DropItemRegisterLayer;
    return layer;
}

void DropItemRegisterLayer::dropGem(const DropArgument& argument) {
    addChild(make<DropGems>(argument.point));
}

void DropItemRegisterLayer::dropEnergy(const DropArgument& argument) {
    addChild(make<DropEnergy>(argument.point.value_or(visibleRect().center())));
}

void DropItemRegisterLayer::dropFirecracker(const DropArgument& argument) {
    addChild(make<DropFirecracker>(argument.point, argument.count));
}

void DropItemRegisterLayer::clearAllDropItems() {
    // The loop runs over a copy, which holds references, so a drop may leave the layer during
    // addRewards without upsetting the iteration.
    for (const Ref<Node>& child : std::vector(getChildren())) {
        if (auto* drop = dynamic_cast<DropItemLayer*>(child.get())) drop->addRewards();
    }
    removeAllChildren();
}

bool DropItemManage::dropTrigger(const DropItem& item) {
    if (!item.target || !item.operation) return false;
    (item.target->*item.operation)(item.argument);
    return true;
}

bool DropItemManage::dropTriggers(std::initializer_list<DropItem> items) {
    const int drawn = weightRandom({items.begin(), items.size()});
    if (drawn < 0) return false;
    dropTrigger(items.begin()[drawn]);
    return true;
}

int DropItemManage::weightRandom(std::span<const DropItem> items) {
    constexpr double kRandomRange = 2147483648.0;

    int total = 0;
    for (const DropItem& item : items) {
        total += item.weight;
    }
    // Weights of 50, 30 and 20 with a fraction of 0.6 give ticket 60. Taking off 50 leaves 10, and
    // taking off 30 goes below zero, so index 1 is drawn.
    int ticket = static_cast<int>(random48() / kRandomRange * total);
    for (int index = 0; index < std::ssize(items); ++index) {
        ticket -= items[index].weight;
        if (ticket < 0) return index;
    }
    // An empty list or weights that are all zero end here, as the ticket never falls below zero.
    return -1;
}
