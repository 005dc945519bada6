#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISystem.h"
#include "main/UiDemo.h"

using namespace engine;

namespace {

struct CommandResult {
    int status = -1;
    std::string output;
};

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Where a widget of the demo panel lies on a 640 x 960 screen, in the picture's pixels (top left),
// found by laying the panel out headless, so the test follows the panel's data.
Rect DemoRect(const char* path) {
    pellark::test::TestWorld world;
    world.world().scenes().CreateScene("Demo");
    EXPECT_TRUE(pellark::LoadUiDemo());
    world.Step();
    Transform* t = GameObject::Find("Panel_Demo")->transform().Find(path);
    Rect r;
    EXPECT_TRUE(t && UISystem::ScreenRect(t->gameObject(), r)) << path;
    return {r.x, 960 - r.y - r.height, r.width, r.height};
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Texture& t, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2]};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class UiShotTest : public ::testing::Test {
protected:
    void SetUp() override { shot = data.path() / "shot.png"; }
    pellark::test::TempDir data;
    std::filesystem::path shot;
};

TEST_F(UiShotTest, TheDemoPanelShowsItsLabelAndButton) {
    std::string command = std::string("'") + PELLARK_EXECUTABLE + "' --ui-demo --data-dir '" + data.path().string() +
                          "' --screenshot '" + shot.string() + "' --frames 30";
    // Run standalone (outside scripts/test), the test brings its own virtual display.
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && std::system("command -v xvfb-run >/dev/null 2>&1") == 0)
        command = "xvfb-run -a -s '-screen 0 1280x1024x24' " + command;
    CommandResult run = RunCommand(command);
    if (run.output.find("no display backend is built yet") != std::string::npos)
        GTEST_SKIP() << "the desktop window is not built yet";
    ASSERT_EQ(run.status, 0) << run.output;
    auto picture = Texture::LoadFromFile(shot);
    ASSERT_NE(picture, nullptr) << "no screenshot at " << shot << "\n" << run.output;
    ASSERT_EQ(picture->width(), 640);
    ASSERT_EQ(picture->height(), 960);

    // The button: its orange face, and its white caption somewhere across its middle row.
    Rect button = DemoRect("PressButton");
    const Rgb orange{0xe8, 0x70, 0x2a};
    EXPECT_TRUE(Near(PixelAt(*picture, static_cast<int>(button.x + 8), static_cast<int>(button.y + 8)), orange, 12));
    int white = 0;
    int row = static_cast<int>(button.y + button.height / 2);
    for (int x = static_cast<int>(button.x); x < static_cast<int>(button.x + button.width); ++x)
        if (Near(PixelAt(*picture, x, row), {255, 255, 255}, 40)) ++white;
    EXPECT_GT(white, 10) << "the caption \"Press me\" is drawn on the button";

    // The status label: yellow text on the panel's dark blue, nothing else in its rectangle.
    Rect label = DemoRect("StatusLabel");
    const Rgb yellow{0xff, 0xd5, 0x4a}, background{0x1d, 0x25, 0x40};
    int text = 0;
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y)
        for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width); ++x) {
            Rgb p = PixelAt(*picture, x, y);
            if (Near(p, yellow, 40)) ++text;
        }
    EXPECT_GT(text, 100) << "the label's glyphs are drawn";
    EXPECT_EQ(PixelAt(*picture, static_cast<int>(label.x + 2), static_cast<int>(label.y + 2)).b, background.b);
    // The text is centred: as much of it left of the middle as right.
    int left = 0, right = 0;
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y)
        for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width); ++x)
            if (Near(PixelAt(*picture, x, y), yellow, 40)) (x < label.x + label.width / 2 ? left : right)++;
    EXPECT_NEAR(left, right, (left + right) / 4 + 1);
}

}  // namespace
