/*
 * Builds small UI trees from JSON, has the canvas write them into a DrawList2D and checks the
 * resulting commands: their order, rectangles, colours, clips, text and textures. A helper clears
 * the list and draws again, so a test can change an object and look at the next picture. The
 * sprite tests extend the same fixture with a temporary asset folder holding one small image, and
 * put the resource roots back afterwards.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;
using uitest::Box;
using uitest::UiFixture;

namespace {

class DrawListTest : public UiFixture {
protected:
    // The reference points into the fixture's list, which the next call clears and refills.
    // Commands needed from before a change must be copied or checked before drawing again.
    const std::vector<DrawCommand2D>& Draw() {
        list.Clear();
        ui().DrawTo(list);
        return list.commands();
    }
    DrawList2D list;
};

TEST_F(DrawListTest, ObjectsDrawParentFirstAndLaterSiblingsOnTop) {
    // The child is drawn right after its parent and before the parent's next sibling, which gives
    // red, green, blue.
    Build(R"({"name":"Back","components":[)" + Box(0, 0, 10, 10) + R"(,{"type":"Image","color":[1,0,0,1]}],
        "children":[{"name":"Child","components":[)" + Box(0, 0, 5, 5) + R"(,{"type":"Image","color":[0,1,0,1]}]}]})");
    GameObject* front = Build(R"({"name":"Front","components":[)" + Box(0, 0, 10, 10) + R"(,{"type":"Image","color":[0,0,1,1]}]})");
    auto& cmds = Draw();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(cmds[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(cmds[2].color, (Color{0, 0, 1, 1}));
    // Moving the object in the hierarchy is enough to change the order: it is now drawn first,
    // with nothing rebuilt.
    front->transform().SetAsFirstSibling();
    EXPECT_EQ(Draw()[0].color, (Color{0, 0, 1, 1}));
}

TEST_F(DrawListTest, RectanglesArePixelsFromTheTopLeft) {
    Screen::SetSize(1280, 1920);  // scale 2
    Build(R"({"name":"I","components":[)" + Box(10, 20, 100, 50) + R"(,{"type":"Image"}]})");
    // A box's y counts up from the bottom, a command's y down from the top. The box's upper edge
    // is at (20 + 50) * 2 = 140 pixels above the bottom, hence 1920 - 140.
    EXPECT_EQ(Draw()[0].rect, (engine::Rect{20, 1920 - 140, 200, 100}));
}

TEST_F(DrawListTest, GroupAlphasMultiplyDownTheTreeAndZeroDrawsNothing) {
    GameObject* outer = Build(R"({"name":"Outer","components":[)" + std::string(uitest::kStretch) +
                              R"(,{"type":"CanvasGroup","alpha":0.5}],"children":[{"name":"Inner","components":[)" + uitest::kStretch +
                              R"(,{"type":"CanvasGroup","alpha":0.5}],"children":[{"name":"I","components":[)" + Box(0, 0, 10, 10) +
                              R"(,{"type":"Image","color":[1,1,1,0.8]}]}]}]})");
    ASSERT_EQ(Draw().size(), 1u);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(Draw()[0].color.a, 0.2f, 1e-6f);
    // At zero the commands are left out altogether instead of being issued fully transparent.
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawListTest, MasksClipWhatLiesBelowThem) {
    // The mask issues no command of its own, so only the image and the label are counted. Both
    // carry the mask's rectangle as their clip, even the label, which is small enough to fit
    // inside.
    Build(R"({"name":"View","components":[)" + Box(100, 100, 200, 100) + R"(,{"type":"RectMask"}],
        "children":[{"name":"Item","components":[)" + Box(0, 0, 400, 400) + R"(,{"type":"Image"}]},
                    {"name":"Text","components":[)" + Box(0, 0, 50, 20) + R"(,{"type":"Label","text":"Hi"}]}]})");
    auto& cmds = Draw();
    ASSERT_EQ(cmds.size(), 2u);
    for (const auto& c : cmds) EXPECT_EQ(c.clip, (engine::Rect{100, 960 - 200, 200, 100}));
}

TEST_F(DrawListTest, LabelsBecomeTextCommandsScaledWithTheCanvas) {
    Screen::SetSize(1280, 1920);
    Build(R"({"name":"L","components":[)" + Box(0, 0, 200, 40) +
          R"(,{"type":"Label","text":"Score","fontSize":30,"alignment":"right","bold":true,"color":"#ff0000"}]})");
    auto& cmds = Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, DrawCommand2D::Kind::Text);
    EXPECT_EQ(cmds[0].text, "Score");
    // The font size grows with the canvas like a rectangle does: 30 at scale 2 is 60 pixels.
    EXPECT_EQ(cmds[0].fontSize, 60);
    EXPECT_EQ(cmds[0].align, 1);
    EXPECT_TRUE(cmds[0].bold);
    EXPECT_EQ(cmds[0].color, (Color{1, 0, 0, 1}));
}

// Sprites from a scratch asset folder.
class SpriteDrawTest : public DrawListTest {
protected:
    void SetUp() override {
        DrawListTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("pellark-uisprite-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "UI");
        // The size of 40 x 20 is what the texture fractions in the sliced test are worked out
        // from.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SavePNG(s, (dir / "UI" / "frame.png").string().c_str()), 0);
        SDL_FreeSurface(s);
        // The roots belong to the whole process, so the old ones are kept for TearDown to restore;
        // later tests would otherwise look in a deleted folder.
        oldRoots = Resources::roots();
        Resources::SetRoots({dir});
    }
    void TearDown() override {
        Resources::SetRoots(oldRoots);
        // Cleared after the roots are back, so that resources loaded from the scratch folder do
        // not outlive it.
        Resources::Clear();
        std::filesystem::remove_all(dir);
        DrawListTest::TearDown();
    }
    std::filesystem::path dir;
    std::vector<std::filesystem::path> oldRoots;
};

TEST_F(SpriteDrawTest, AMissingSpriteDrawsThePlainColour) {
    GameObject* o = Build(R"({"name":"I","components":[)" + Box(0, 0, 10, 10) +
                          R"(,{"type":"Image","sprite":"UI/nothing_here","color":[0,1,0,1]}]})");
    // The component keeps the path it was given even though no such file exists; only the draw
    // command goes without a texture.
    EXPECT_EQ(o->GetComponent<Image>()->sprite().path, "UI/nothing_here");
    auto& cmds = Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].texture, "");
    EXPECT_EQ(cmds[0].color, (Color{0, 1, 0, 1}));
}

TEST_F(SpriteDrawTest, ASlicedSpriteKeepsItsBordersAndStretchesItsMiddle) {
    Build(R"({"name":"I","components":[)" + Box(0, 0, 200, 100) +
          R"(,{"type":"Image","sprite":"UI/frame","sliced":true,"border":[10,5,10,5]}]})");
    auto& cmds = Draw();
    // Three columns by three rows, listed from the top left: 0 is the top-left corner, 4 the
    // centre and 8 the bottom-right corner.
    ASSERT_EQ(cmds.size(), 9u);
    for (const auto& c : cmds) EXPECT_EQ(c.texture, "UI/frame");
    // Top-left corner: 10 x 5 pixels, a quarter of the texture's width and a quarter of its height.
    EXPECT_EQ(cmds[0].rect, (engine::Rect{0, 860, 10, 5}));
    EXPECT_EQ(cmds[0].uv, (engine::Rect{0, 0, 0.25f, 0.25f}));
    // The centre takes everything else.
    EXPECT_EQ(cmds[4].rect, (engine::Rect{10, 865, 180, 90}));
    // The borders take 10 of 40 and 5 of 20 texture pixels on each side, which leaves the middle
    // half both ways.
    EXPECT_EQ(cmds[4].uv, (engine::Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    // The corner keeps its 10 x 5 pixels whatever the box's size: it starts at 200 - 10 across and
    // 960 - 5 down.
    EXPECT_EQ(cmds[8].rect, (engine::Rect{190, 955, 10, 5}));
}

}  // namespace
