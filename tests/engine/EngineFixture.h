/*
 * Gives each engine test a fresh scene and its own asset folder, and lets the test drive time and
 * touches by hand. SetUp sizes the view, shows the scene and runs one frame; the helpers then work
 * on the shared director, view and input. TearDown ends the director before it counts the nodes
 * left alive.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"

/// A running, empty scene with a design of 960 x 640 in a frame of 480 x 270, and a folder for made-up assets.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / "tidalune-engine-XXXXXX";
        // mkdtemp replaces the six X in place, so folder_ holds the real path from here on.
        ASSERT_TRUE(mkdtemp(folder_.data()));
        engine::files::setAssetFolder(folder_);
        engine::View::shared().setFrameSize({480, 270});
        engine::View::shared().setDesignResolution({960, 640});
        scene_ = engine::Scene::create();
        engine::Director::shared().replaceScene(scene_);
        runFrames(1);
    }

    void TearDown() override {
        engine::Director::shared().end();
        // A node that outlives its test fails that test, not a later one.
        EXPECT_EQ(engine::Node::getAliveCount(), 0);
        std::filesystem::remove_all(folder_);
    }

    static void runFrames(int count) {
        while (count-- > 0)
            engine::Director::shared().tick(kFrame);
    }

    static void tap(engine::Point point) {
        const engine::Point pixel = engine::View::shared().designToFrame(point);
        engine::Input::shared().handleTouch(engine::TouchPhase::Began, 0, pixel);
        engine::Input::shared().handleTouch(engine::TouchPhase::Ended, 0, pixel);
    }

    static void writeAsset(const std::string& name, std::string_view bytes) {
        engine::files::write(engine::files::fullPath(name), bytes);
    }

    template <class T>
    T* add(T* node, engine::Point position = {}) {
        node->setPosition(position);
        scene_->addChild(node);
        return node;
    }

    std::string folder_;
    engine::Scene* scene_ = nullptr;
};
