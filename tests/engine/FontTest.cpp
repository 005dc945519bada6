#include <gtest/gtest.h>

#include "engine/ui/Font.h"

using engine::Font;

namespace {

// The measuring face of each weight is shared between sizes, so a width must not depend on what was
// measured before it.
TEST(FontTest, AWidthDoesNotDependOnTheSizesMeasuredBefore) {
    const char* text = "High score 12,340";
    const float regular20 = Font::MeasureWidth(text, 20, false);
    const float bold20 = Font::MeasureWidth(text, 20, true);
    const float regular40 = Font::MeasureWidth(text, 40, false);
    const float bold13 = Font::MeasureWidth(text, 13.5f, true);
    EXPECT_FLOAT_EQ(Font::MeasureWidth(text, 20, false), regular20);
    EXPECT_FLOAT_EQ(Font::MeasureWidth(text, 20, true), bold20);
    EXPECT_FLOAT_EQ(Font::MeasureWidth(text, 13.5f, true), bold13);
    EXPECT_GT(bold20, regular20);
    EXPECT_NEAR(regular40, 2 * regular20, 0.05f * regular40);
    EXPECT_NEAR(bold13, bold20 * 13.5f / 20, 0.05f * bold20);
}

TEST(FontTest, NothingToMeasureIsNoWidth) {
    EXPECT_EQ(Font::MeasureWidth("", 20, false), 0);
    EXPECT_EQ(Font::MeasureWidth("abc", 0, true), 0);
}

}  // namespace
