/*
 * Checks the ripple grid: the index list that joins its rows into one triangle strip, the refusal
 * of unusable sizes, and the texture coordinates that each simulation step moves.
 */
#include "SharedClasses/Menus/RippleModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<float> texCoords(const RippleModel& model) {
    return {model.getTexCoords(), model.getTexCoords() + model.getVertexSize() / sizeof(float)};
}

TEST(RippleModel, JoinsItsRowsIntoOneStrip) {
    RippleModel model;
    ASSERT_TRUE(model.initWithScreenWidth(8, 12, 4, 2, 8, 12));
    const std::vector<std::uint16_t> strip(model.getIndices(), model.getIndices() + model.getIndexCount());
    // The doubled indices form triangles without area, which carry the strip from one row to the
    // next.
    EXPECT_EQ(strip, (std::vector<std::uint16_t>{0, 0, 2, 1, 3, 3, 4, 4, 2, 5, 3, 3}));

    // A spacing of 2 gives about 640 by 400 points, far above the 65536 that a 16-bit index can
    // address.
    EXPECT_FALSE(model.initWithScreenWidth(1280, 800, 2, 2, 1280, 800)) << "too many vertices for 16 bits";
    EXPECT_FALSE(model.initWithScreenWidth(1280, 800, 0, 2, 1280, 800));
    // After a refused set-up both calls must still be harmless.
    model.initiateRippleAtLocation({1, 1});
    model.runSimulation();
}

TEST(RippleModel, WavesStayOnThePictureAndDieOutOnlyWithDamping) {
    for (bool dampingOff : {false, true}) {
        RippleModel model;
        model.initWithScreenWidth(120, 80, 4, 2, 120, 80);
        model.setRippleStrength(dampingOff, 16);
        model.runSimulation();
        const std::vector<float> still = texCoords(model);

        // Two of the places lie outside the picture, one of them extremely far.
        for (engine::Point place : {engine::Point(-50, -50), engine::Point(119, 79), engine::Point(1e9, 40)}) {
            model.initiateRippleAtLocation(place);
        }
        for (int step = 0; step < 1000; ++step) {
            model.runSimulation();
            const auto [lowest, highest] = std::ranges::minmax(texCoords(model));
            ASSERT_TRUE(lowest >= 0 && highest <= 1) << step;
        }
        EXPECT_EQ(texCoords(model) == still, !dampingOff);
    }
}

}  // namespace
