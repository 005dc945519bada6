/*
 * Draws 2D quads and text over a rendered scene and reads pixels back to see where they landed. A
 * ListFiller system puts its commands into the shared draw list in the world's render pass, and
 * the renderer draws them and leaves the list empty by the end of the frame. Tests set the
 * filler's commands, run a frame and then sample the picture or the renderer's counters. One test
 * runs without a GPU and another checks a saved screenshot. Command rectangles are in pixels from
 * the top left.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "RenderFixture.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/Resources.h"

namespace pellark::test {
namespace {

using engine::Color;
using engine::DrawCommand2D;
using engine::DrawList2D;

// Fills the draw list during the world's render pass, as the UI toolkit's system does.
class ListFiller : public engine::System {
public:
    std::vector<DrawCommand2D> commands;
    size_t seenAtEndOfFrame = 0;
    // Adds the commands afresh each frame and keeps them, so the same picture is drawn until a
    // test assigns others.
    void Render() override {
        for (const auto& c : commands) DrawList2D::Current().Add(c);
    }
};

DrawCommand2D Quad(engine::Rect r, Color c) {
    DrawCommand2D q;
    q.rect = r;
    q.color = c;
    return q;
}

// An align of -1 sets the text at the left of the rectangle, 0 in the middle and 1 at the right.
DrawCommand2D Text(const std::string& s, engine::Rect r, int align) {
    DrawCommand2D t;
    t.kind = DrawCommand2D::Kind::Text;
    t.text = s;
    t.rect = r;
    t.fontSize = 48;
    t.align = align;
    return t;
}

class OverlayTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone. Without this
        // check the lines below would go on with a world that may not have been set up.
        if (HasFatalFailure()) return;
        AddTableCamera();
        filler_ = &world_->world().GetSystem<ListFiller>();
    }
    // Columns of the given row band (top-left origin) where something bright was drawn.
    std::pair<int, int> BrightColumns(float top, float bottom) const {
        // Stays at -1 for both when nothing bright is found, which the callers use as the sign
        // that no text was drawn.
        int first = -1, last = -1;
        for (int x = 0; x < width_; ++x)
            for (float y = top; y < bottom; y += 1)
                if (AtTopLeft(static_cast<float>(x), y).max() > 0.7f) {
                    // The columns are visited from left to right, so first is set once and last
                    // ends at the rightmost bright column. One bright pixel is enough to count a
                    // column.
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    ListFiller* filler_ = nullptr;
};

TEST_F(OverlayTest, QuadsAreDrawnFromTheTopLeftOverTheSceneAndClipped) {
    const Color magenta{1, 0, 1, 1};
    DrawCommand2D clipped = Quad({300, 600, 100, 50}, {0, 1, 1, 1});
    // The clip covers the left half of the quad: column 320 must show it, while 380, inside the
    // rectangle but past 350, must not.
    clipped.clip = {300, 600, 50, 50};
    filler_->commands = {Quad({100, 50, 80, 40}, magenta), clipped};
    Frame();
    EXPECT_TRUE(Near(AtTopLeft(140, 70), magenta));
    EXPECT_TRUE(Near(AtTopLeft(102, 52), magenta));
    // The quad spans 100 to 180 across and 50 to 90 down, so these two points lie 5 pixels below
    // it and 5 pixels to its left.
    EXPECT_FALSE(Near(AtTopLeft(140, 95), magenta));
    EXPECT_FALSE(Near(AtTopLeft(95, 70), magenta));
    EXPECT_TRUE(Near(AtTopLeft(320, 620), {0, 1, 1}));
    EXPECT_FALSE(Near(AtTopLeft(380, 620), {0, 1, 1}));
    EXPECT_EQ(renderer().stats().quads2D, 2);
    EXPECT_TRUE(DrawList2D::Current().commands().empty());
}

TEST_F(OverlayTest, LaterCommandsCoverEarlierOnesAndAlphaBlends) {
    filler_->commands = {Quad({0, 0, 200, 200}, {1, 0, 0, 1}), Quad({50, 50, 100, 100}, {0, 0, 1, 0.5f})};
    Frame();
    EXPECT_TRUE(Near(AtTopLeft(20, 20), {1, 0, 0}));
    // Half of blue over full red gives (0.5, 0, 0.5). The wider tolerance leaves room for rounding
    // in the blend.
    EXPECT_TRUE(Near(AtTopLeft(100, 100), {0.5f, 0, 0.5f}, 0.06f));
}

TEST_F(OverlayTest, TexturedQuadsShowThePartOfTheTextureAsked) {
    TempDir dir;
    // Two pixels, red then blue, as R, G, B, A bytes. SDL uses this memory without copying it, so
    // the array has to outlive the surface.
    const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px), 2, 1, 32, 8, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_EQ(IMG_SavePNG(s, (dir.path() / "pair.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The resource roots are shared by the whole program, so they are kept here and put back right
    // after the frame.
    auto roots = engine::Resources::roots();
    engine::Resources::SetRoots({dir.path()});

    DrawCommand2D right = Quad({0, 0, 100, 100}, Color::White());
    right.texture = "pair";
    // Takes the last quarter of the picture's width, from the centre of the blue pixel to its
    // right edge. That stays clear of the border with red at 0.5, where filtering could mix the
    // two.
    right.uv = {0.75f, 0, 0.25f, 1};
    DrawCommand2D missing = Quad({200, 0, 100, 100}, Color::White());
    missing.texture = "not/there";
    filler_->commands = {right, missing};
    Frame();
    engine::Resources::SetRoots(roots);
    EXPECT_TRUE(Near(AtTopLeft(50, 50), {0, 0, 1}));
    // A missing picture is drawn as the magenta-and-black stand-in, so the gap shows.
    EXPECT_FALSE(Near(AtTopLeft(250, 50), {1, 1, 1}));
    // Either colour of the pattern is accepted, so the test does not depend on which square falls
    // on this point.
    EXPECT_TRUE(Near(AtTopLeft(200 + 6, 6), {1, 0, 1}) || Near(AtTopLeft(200 + 6, 6), {0, 0, 0}));
    EXPECT_EQ(renderer().stats().quads2D, 2);
}

TEST_F(OverlayTest, TextIsDrawnInsideItsRectangleByItsAlignment) {
    const engine::Rect box{100, 400, 440, 100};
    struct Case {
        int align;
        float expectLeftNear;   // where the first glyph should start
        float expectRightNear;  // where the last one should end
    };
    // A -1 in either field means that this edge is not checked. For centred text the middle of the
    // bright columns is compared with 100 + 440 / 2 = 320 instead.
    for (Case c : {Case{-1, box.x, -1}, Case{1, -1, box.x + box.width}, Case{0, -1, -1}}) {
        SCOPED_TRACE(c.align);
        // The black quad covers rows 380 to 520, which includes the strip above the box that is
        // tested for spilled text. Bright pixels there can then come from the text alone.
        filler_->commands = {Quad({0, 380, 640, 140}, {0, 0, 0, 1}), Text("8888", box, c.align)};
        Frame();
        auto [first, last] = BrightColumns(box.y, box.y + box.height);
        ASSERT_GE(first, 0) << "no text drawn";
        // A minimum width makes sure that more than a stray bright pixel was found.
        EXPECT_GT(last - first, 60);
        if (c.expectLeftNear >= 0) {
            EXPECT_NEAR(first, c.expectLeftNear, 12);
        }
        if (c.expectRightNear >= 0) {
            EXPECT_NEAR(last, c.expectRightNear, 12);
        }
        if (c.align == 0) {
            EXPECT_NEAR((first + last) / 2.0, box.x + box.width / 2, 8);
        }
        // Looks at rows 382 to 398, just above the box. A first column of -1 means that they are
        // dark.
        auto [above, aboveLast] = BrightColumns(box.y - 18, box.y - 2);
        EXPECT_LT(above, 0) << "text spilled above its rectangle";
        (void)aboveLast;
        EXPECT_EQ(renderer().stats().texts, 1);
    }
}

// A screen of more pixels than the scene is allowed gets the scene drawn smaller and stretched over
// it: the lane where the camera projects it, the camera's viewport kept, and the UI on top still
// sharp to the pixel.
TEST_F(OverlayTest, TheSceneCanBeDrawnWithFewerPixelsUnderAUiAtTheScreensOwn) {
    const Color magenta{1, 0, 1, 1};
    MeshObject("Lane", engine::Mesh::Box({0.5f, 0.02f, 2.6f}), {0.15f, 0.6f, 0.25f}, {0, 0, -1.3f});
    // The camera gets the middle half of the width, so columns 20 and 620 lie outside its viewport
    // and must be black.
    camera_->rect = {0.25f, 0, 0.5f, 1};
    // One pixel wide and outside the camera's viewport. If the UI were drawn at a third of the
    // size and stretched, the line would spread over its neighbours, so columns 100 and 102 must
    // stay black.
    filler_->commands = {Quad({101, 300, 1, 200}, magenta)};
    const long pixels = static_cast<long>(engine::Screen::width()) * engine::Screen::height();
    struct Case {
        long cap;
        int sceneWidth, sceneHeight;
    };
    // A cap of 0 means no limit. A ninth of the pixels means a third of the width and a third of
    // the height, which keeps the shape.
    for (Case c : {Case{0, engine::Screen::width(), engine::Screen::height()},
                   Case{pixels / 9, engine::Screen::width() / 3, engine::Screen::height() / 3}}) {
        SCOPED_TRACE(c.cap);
        renderer().SetSceneMaxPixels(c.cap);
        Frame();
        EXPECT_EQ(renderer().stats().sceneWidth, c.sceneWidth);
        EXPECT_EQ(renderer().stats().sceneHeight, c.sceneHeight);
        // The lane is 0.02 thick, so this point lies just above its upper face. Green is compared
        // with red instead of an exact colour, which leaves the lighting free to change the
        // brightness.
        Pixel lane = AtWorld({0, 0.011f, -1.5f});
        EXPECT_GT(lane.g, lane.r + 0.15f);
        EXPECT_TRUE(Near(AtWorld({0.55f, 0, -2.5f}), kBackground));
        EXPECT_TRUE(Near(At(20, 480), {0, 0, 0}));
        EXPECT_TRUE(Near(At(620, 480), {0, 0, 0}));
        EXPECT_TRUE(Near(AtTopLeft(101, 400), magenta));
        EXPECT_TRUE(Near(AtTopLeft(100, 400), {0, 0, 0}));
        EXPECT_TRUE(Near(AtTopLeft(102, 400), {0, 0, 0}));
    }
}

TEST(HeadlessRendererTest, EmptiesTheDrawListEveryFrameWithoutAGpu) {
    TestWorld world;
    auto& filler = world.world().GetSystem<ListFiller>();
    filler.commands = {Quad({0, 0, 10, 10}, Color::White())};
    // The filler adds a quad each frame, so a list that was not emptied would keep growing.
    for (int i = 0; i < 3; ++i) {
        world.Step();
        EXPECT_TRUE(DrawList2D::Current().commands().empty());
    }
    auto* renderer = world.world().FindSystem<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->hasGpu());
    int w = 0, h = 0;
    // Without a GPU there is no picture to read: the pixels come back empty and saving reports
    // failure.
    EXPECT_TRUE(renderer->ReadPixels(w, h).empty());
    EXPECT_FALSE(renderer->SaveScreenshot((std::filesystem::temp_directory_path() / "never.png").string()));
}

TEST_F(OverlayTest, ScreenshotIsSavedUpright) {
    filler_->commands = {Quad({0, 0, 64, 32}, {1, 0, 0, 1})};
    // The screenshot is taken after the step and before the swap, because the contents of the back
    // buffer are undefined once it has been swapped.
    world_->Step();
    TempDir dir;
    auto file = dir.path() / "shot.png";
    ASSERT_TRUE(renderer().SaveScreenshot(file.string()));
    window_->Swap();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting gives a known layout of four bytes per pixel whatever format the loader chose.
    // Rows may be padded, so the lookup below goes by pitch and not by width * 4.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(rgba->w, engine::Screen::width());
    EXPECT_EQ(rgba->h, engine::Screen::height());
    auto pixel = [&](int x, int y) {
        const uint8_t* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Pixel{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    };
    EXPECT_TRUE(Near(pixel(10, 10), {1, 0, 0}));
    // The red quad covers the top 32 rows. In a picture saved upside down it would appear at the
    // bottom, so both ends are checked.
    EXPECT_FALSE(Near(pixel(10, rgba->h - 10), {1, 0, 0}));
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace pellark::test
