#pragma once

namespace engine {
class Node;
}

/// Hints on the super weapons, as speech bubbles that stay for five seconds. Nothing in this edition shows them.
class GameSceneTipContrller {
public:
    // These two show once per installation.
    static void superWeaponFirstUseTip(engine::Node* parent);
    static void superWeaponIsFullTip(engine::Node* parent);

    static void superWeaponUnusefulTip(engine::Node* parent);
};
