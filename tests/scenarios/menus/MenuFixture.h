/*
 * Finds nodes of the running scene by class and presses them as a player would. Lookups walk the
 * tree afresh from root() or a given node, so a result lasts only as long as the tree or a Ref
 * keeps the node. Touches take a node's middle in world space, convert it to frame pixels and go
 * out as commands through run().
 */
#pragma once

#include <algorithm>

#include "Classes/Player/PlayerActor.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"
#include "tests/drive/Probe.h"
#include "tests/support/GameFixture.h"

/// The game, with ways to find and touch what the menus show.
class MenuFixture : public GameFixture {
protected:
    static engine::Scene* root() { return engine::Director::shared().getRunningScene(); }
    static PlayerActor* player() { return PlayerActor::sharedActor(); }

    /// Every node of a class under `node`, in drawing order.
    template <typename T>
    static std::vector<T*> findAll(engine::Node* node = root()) {
        std::vector<T*> found;
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        // The node itself comes first and its children follow, depth first. The node must not be
        // null: in find<A>(find<B>()), B has to be present.
        for (const auto& child : node->getChildren()) {
            std::ranges::copy(findAll<T>(child), std::back_inserter(found));
        }
        return found;
    }

    // Takes the first match in findAll's order, which may be the starting node itself, and gives
    // null when there is none.
    template <typename T>
    static T* find(engine::Node* node = root()) {
        const std::vector<T*> found = findAll<T>(node);
        return found.empty() ? nullptr : found.front();
    }

    static bool showsText(const std::string& text, engine::Node* node = root()) {
        return std::ranges::any_of(findAll<engine::Label>(node),
                                   [&](const engine::Label* label) { return label->getString() == text; });
    }

    static engine::Point middleOf(const engine::Node* node) {
        return node->convertToWorldSpace(node->getContentSize().center());
    }

    void touch(const char* phase, engine::Point world) {
        const engine::Point pixel = engine::View::shared().designToFrame(world);
        run(engine::format("touch %s %f %f", phase, pixel.x, pixel.y));
    }

    void tap(engine::Point world) {
        touch("down", world);
        touch("up", world);
    }
    void tap(const engine::Node* node) { tap(middleOf(node)); }

    /// Drags sideways and waits for the pages to settle.
    void swipe(float distance, engine::Point from = {150, 200}) {
        touch("down", from);
        // The whole distance arrives in one move, and the finger lifts where that move ended.
        touch("move", from + engine::Point(distance, 0));
        touch("up", from + engine::Point(distance, 0));
        wait(0.3);
    }

    /// Pops the small buttons of the start menu up and presses one.
    void pressSmallButton(int tag) { run(engine::format("press 20; wait 1; press %d; wait 1", tag)); }

    void setSubscriberId(const std::string& id) {
        // The lambda holds its own copy of the id, so the caller's string may go.
        vm().define(host::kBridgeClass, "getIMSI", "()Ljava/lang/String;", [id](const host::List&) { return id; });
    }
};
