#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Menu.h"

/// The developers' panel: it changes the player's stock, starts sessions and sets test missions while a stage runs.
/// It gives away what the shop sells, so nothing in this edition adds it to a scene.
class CDebugBox : public engine::Layer {
public:
    CDebugBox();

    void switchDebugBox(engine::Node* sender);
    void showDebugBox();
    void removeDebugBox();
    bool isOpen() const { return page_ != nullptr; }

    /// Gives the cannon in hand so many free shots.
    static void addCannon(const std::string& count);
    /// Drops the running mission and starts the one with this id.
    static void changeMissionId(const std::string& id);

private:
    /// The items made since the last menu was.
    struct ItemArray : engine::Object {
        std::vector<engine::MenuItem*> items;
    };

    /// Makes an item under the one before.
    engine::MenuItemLabel* addItem(const std::string& text, std::function<void()> handler);
    void startColumn(float x);
    void addAnnouncement() { sceneInformation(); }
    void sceneInformation();
    void addFunctions();
    void addStockColumn();
    void addSessionColumn();
    void addFishMenu();
    void back();

    engine::MenuItemLabel* toggle_ = nullptr;
    /// The open panel, or null.
    engine::Layer* page_ = nullptr;
    engine::Ref<engine::Menu> menu_;
    engine::Menu* fishMenu_ = nullptr;
    /// Null while the panel is closed.
    engine::Ref<ItemArray> itemArray_;
    engine::Point nextItem_;
};
