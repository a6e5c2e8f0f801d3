#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class NSDataStream;

/// The contents of a ".sprite" animation file: pieces of one texture (modules), pictures made of them (frames) and
/// timed runs of pictures (actions), converted to the chosen resource set. A cache shares one per name.
///
/// Data that was read is consistent: there is an action, each action has a step, and every index is in range.
class SpriteData : public engine::Object {
public:
    /// One module placed in a frame, relative to the actor's position.
    struct Part {
        int module = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        bool flipX = false;
        bool flipY = false;
        engine::Point position;
        engine::Point anchor;
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    /// A collision box as the hit test sees it: the circle through its corners.
    struct Circle {
        engine::Point centre;
        float radius = 0;
    };

    struct Collision {
        std::vector<engine::Rect> boxes;
        std::vector<Circle> circles;  ///< One for each box.
        std::vector<std::vector<engine::Point>> polygons;
        engine::Rect bounds;
    };

    struct Frame {
        std::vector<Part> parts;
        std::vector<engine::Point> referencePoints;
        std::optional<Collision> collision;
    };

    struct Step {
        int frame = 0;
        int durationMs = 0;
    };

    struct Action {
        bool loop = false;
        std::vector<Step> steps;
    };

    /// The factors applied while reading.
    struct Scales {
        float coordinate = 1;
        float part = 1;
        float boundingBox = 1;
    };

    /// The data of `name` + ".sprite", read on first use; null when the file is missing or damaged.
    static SpriteData* fromCache(const std::string& name);

    bool initWithFile(const std::string& fileName);
    bool initWithStream(NSDataStream& stream, const Scales& scales);

    const std::vector<engine::Rect>& getModules() const { return modules_; }
    const std::vector<Frame>& getFrames() const { return frames_; }
    const std::vector<Action>& getActions() const { return actions_; }

private:
    bool isConsistent() const;

    std::vector<engine::Rect> modules_;
    std::vector<Frame> frames_;
    std::vector<Action> actions_;
};

void purgeSpriteDataCache();
