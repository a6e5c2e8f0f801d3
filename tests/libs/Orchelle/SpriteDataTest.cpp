/*
 * Parses files written by SpriteFile and checks the scaled values, the refusal of inconsistent
 * files and the survival of damaged ones. parse() answers null when the reader refuses its input.
 */
#include "libs/Orchelle/SpriteData.h"

#include <gtest/gtest.h>

#include "libs/Orchelle/NSDataStream.h"
#include "tests/libs/Orchelle/SpriteFile.h"

using namespace engine;

namespace {

Ref<SpriteData> parse(const std::string& bytes, SpriteData::Scales scales = {}) {
    NSDataStream stream(bytes);
    const auto data = makeRef<SpriteData>();
    return data->initWithStream(stream, scales) ? data : nullptr;
}

TEST(SpriteData, ReadsBothHeadersAndScalesWhatItReads) {
    // ANIM is followed by four more bytes, which differ here from those SpriteFile writes by
    // default; SPRT has none.
    for (const char* tag : {"ANIM1234", "SPRT"}) {
        SpriteFile file{.tag = tag};
        file.frames[0].boxes = {{0, 0, 200, 100}};
        const auto data = parse(file.bytes(), {.coordinate = 0.5f, .part = 0.9f, .boundingBox = 0.8f});
        ASSERT_TRUE(data) << tag;

        EXPECT_EQ(data->getModules()[0], Rect(5, 10, 20, 10));
        const SpriteData::Frame& frame = data->getFrames()[0];
        const SpriteData::Part& part = frame.parts[1];
        EXPECT_EQ(part.position, Point(2, -3));
        EXPECT_EQ(std::tuple(part.module, part.alpha, part.flipX, part.flipY), std::tuple(1, 200, true, false));
        EXPECT_EQ(std::tuple(part.rotation, part.scaleX, part.scaleY), std::tuple(30, 0.9f, 1.8f));
        // The box of 200 by 100 is halved to 100 by 50 and then shrunk to 0.8 about its centre,
        // which gives 80 by 40 at (10, 5).
        EXPECT_EQ(frame.collision->boxes[0], Rect(10, 5, 80, 40));
        EXPECT_EQ(frame.referencePoints[0], Point(4, -1));
        EXPECT_FALSE(data->getFrames()[1].collision);
        EXPECT_FALSE(data->getActions()[1].loop);
        EXPECT_EQ(data->getActions()[1].steps[2].frame, 2);
    }
}

TEST(SpriteData, RejectsInconsistentFiles) {
    // The default file has two modules and three frames, so module 2 and frame 3 are each one past
    // the end.
    const std::pair<const char*, SpriteFile> cases[] = {
        {"module too high", {.frames = {{{2}, {}}}, .actions = {{true, {0}}}}},
        {"module negative", {.frames = {{{-1}, {}}}, .actions = {{true, {0}}}}},
        {"frame too high", {.actions = {{true, {3}}}}},
        {"no action", {.actions = {}}},
        {"no step", {.actions = {{true, {0}}, {true, {}}}}},
    };
    for (const auto& [fault, file] : cases) {
        EXPECT_FALSE(parse(file.bytes())) << fault;
    }
}

TEST(SpriteData, SurvivesEveryTruncationAndAnyDamagedByte) {
    const std::string whole = SpriteFile().bytes();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(parse(whole.substr(0, at))) << at;
        // In a count these make it negative or huge.
        for (char damage : {'\x7f', '\xff'}) {
            std::string damaged = whole;
            damaged[at] = damage;
            // A damaged byte may lie in a plain value such as a position and leave the file
            // readable, so either answer will do. A file cut short, however, must be refused.
            parse(damaged);
        }
    }
}

}  // namespace
