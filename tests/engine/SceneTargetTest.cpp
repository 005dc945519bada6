#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SceneTarget.h"

using engine::SceneTarget;

// The scene's size on each screen shape: whole, a whole-number ratio where that keeps most of the cap's
// pixels, and otherwise the cap's own pixels.
TEST(SceneTargetTest, SceneSizeFollowsTheCapAndPrefersWholeRatios) {
    struct Case {
        int width, height;
        long cap;
        int sceneWidth, sceneHeight;
    };
    const long cap = SceneTarget::kDefaultMaxPixels;
    for (Case c : {Case{640, 960, cap, 640, 960}, Case{540, 1200, cap, 540, 1200}, Case{1080, 1920, 0, 1080, 1920},
                   Case{1080, 1920, cap, 540, 960}, Case{1440, 3200, cap, 480, 1067},
                   Case{720, 1600, cap, 540, 1200}, Case{1170, 2532, cap, 547, 1184},
                   Case{1080, 1920, 1080L * 1920 / 9, 360, 640}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " cap " << c.cap);
        float scale = SceneTarget::ScaleFor(c.width, c.height, c.cap);
        EXPECT_EQ(std::lround(static_cast<float>(c.width) * scale), c.sceneWidth);
        EXPECT_EQ(std::lround(static_cast<float>(c.height) * scale), c.sceneHeight);
        EXPECT_LE(static_cast<long>(c.sceneWidth) * c.sceneHeight, c.cap > 0 ? c.cap + c.sceneHeight : 1L << 40);
    }
}
