/*
 * Builds a sprite file in memory from lists that a test can change. bytes() writes the tag, the
 * modules, the frames and the actions in that order, with a count of four bytes before each list.
 * It checks nothing, so a test can also describe a file that contradicts itself.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

/// Writes small animation files byte by byte, independently of the asset compiler.
struct SpriteFile {
    struct Box {
        int x, y, width, height;
    };
    struct Frame {
        // Indices into the file's modules, one for each part; an action's frames are likewise
        // indices into the file's frames.
        std::vector<int> modules;
        std::vector<Box> boxes;
    };
    struct Action {
        bool loop;
        std::vector<int> frames;
    };

    static constexpr int kStepMs = 100;

    std::string tag = "ANIM....";
    std::vector<Box> modules{{10, 20, 40, 20}, {0, 0, 11, 60}};
    std::vector<Frame> frames{{{0, 1}, {{-5, -5, 10, 10}}}, {{1}, {}}, {{0}, {{-45, -5, 10, 10}, {5, -5, 10, 10}}}};
    std::vector<Action> actions{{true, {0, 1}}, {false, {0, 1, 2}}, {true, {2}}};

    std::string bytes() const {
        std::string out = tag;
        // Writes the lowest byte first. A negative number wraps when it becomes unsigned, and its
        // low bytes are still right: -6 in two bytes is FA FF.
        const auto put = [&out](std::size_t value, int size) {
            for (int i = 0; i < size; ++i) {
                out += static_cast<char>(value >> (8 * i));
            }
        };
        const auto putFloat = [&](float value) { put(std::bit_cast<std::uint32_t>(value), 4); };
        const auto putBoxes = [&](const std::vector<Box>& boxes) {
            put(boxes.size(), 4);
            for (const Box& box : boxes) {
                for (int value : {box.x, box.y, box.width, box.height}) {
                    put(value, 2);
                }
            }
        };

        putBoxes(modules);
        put(frames.size(), 4);
        for (const Frame& frame : frames) {
            put(frame.modules.size(), 4);
            for (int module : frame.modules) {
                // Beyond the module index, all parts are alike: position (4, -6), rotation 30,
                // alpha 200, scale 1 by 2, flipped in x only.
                put(module, 2), put(4, 2), put(-6, 2);
                putFloat(0.5f), putFloat(0.5f), putFloat(30);
                put(0x010203, 4), put(200, 1);
                putFloat(1), putFloat(2), put(1, 1), put(0, 1);
            }
            // This byte tells whether collision data follows. A frame without boxes ends up with
            // no collision at all, not with an empty one.
            put(!frame.boxes.empty(), 1);
            if (!frame.boxes.empty()) {
                put(0, 8);
                putBoxes(frame.boxes);
                put(1, 4), put(2, 4), put(0, 8);  // One polygon of two points.
            }
            put(1, 4), put(8, 2), put(-2, 2);  // One reference point.
        }
        put(actions.size(), 4);
        for (const Action& action : actions) {
            put(action.loop, 1);
            put(action.frames.size(), 4);
            for (int frame : action.frames) {
                put(frame, 2), put(kStepMs, 4);
            }
        }
        return out;
    }
};
