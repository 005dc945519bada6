#include <gtest/gtest.h>

#include "app/DisplayScale.h"

namespace pellark {
namespace {

TEST(DisplayScale, ScreensMeasureAgainstTheLayoutOf640By960) {
    struct Case {
        int width, height;
        float x, y, shape;
    } cases[] = {
        {640, 960, 1, 1, 640.0f / 960},
        {1280, 1920, 2, 2, 0.6667f},
        {1080, 2340, 1.6875f, 2.4375f, 1080.0f / 2340},  // a tall phone: a tablet for the throw
        {320, 480, 0.5f, 0.5f, 0.6667f},
        {640, 0, 1, 0, 0},  // no height yet: no shape, rather than a division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DisplayScale s = DisplayScale::Of(c.width, c.height);
        EXPECT_FLOAT_EQ(s.x, c.x);
        EXPECT_FLOAT_EQ(s.y, c.y);
        EXPECT_NEAR(s.widthOverHeight, c.shape, 1e-4f);
    }
}

}  // namespace
}  // namespace pellark
