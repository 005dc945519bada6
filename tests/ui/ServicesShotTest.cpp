#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "TestWorld.h"
#include "MenuWindowTest.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "engine/window/Window.h"
#include "main/DesktopLoop.h"
#include "main/DesktopServices.h"
#include "platform/InGameWindow.h"
#include "ui/FE.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"

namespace pellark::test {
namespace {

struct Size {
    int w, h;
};

// The Linux player's game in a real window, with the desktop services a run of `pellark` installs.
class ServicesShotTest : public MenuWindowTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        std::string error;
        if (!StartAtMenu(GetParam().w, GetParam().h, platformName(), error)) GTEST_SKIP() << "no window: " << error;
    }
    virtual std::string platformName() const { return ""; }

    // Draws a frame, keeps it as a PNG for a person to look at (in the temporary folder) and as pixels.
    void Shot(const std::string& name) {
        loop->Frame(1.0f / 60);
        const std::string file = name + "-" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + ".png";
        EXPECT_TRUE(loop->SaveScreenshot((std::filesystem::temp_directory_path() / file).string()));
        pixels = loop->renderer().ReadPixels(width, height);
        loop->Present();
    }
    // Pixels of the last shot within `tolerance` of a colour, inside an object's rectangle on screen.
    int CountNear(const engine::GameObject& obj, std::array<int, 3> rgb, int tolerance = 24) const {
        engine::Rect r;
        if (!engine::UISystem::ScreenRect(obj, r) || pixels.empty()) return 0;
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(height, static_cast<int>(r.y + r.height)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(width, static_cast<int>(r.x + r.width)); ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                                            static_cast<size_t>(x)) * 4];
                if (std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) <= tolerance) ++n;
            }
        return n;
    }
    static float Area(const engine::GameObject& obj) {
        engine::Rect r;
        return engine::UISystem::ScreenRect(obj, r) ? r.width * r.height : 0;
    }
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_P(ServicesShotTest, EscapeOnTheMainMenuShowsTheQuitDialogWhoseButtonsCloseItOrQuit) {
    Escape();
    ASSERT_NE(TopWindow(), nullptr) << "Escape on the main menu shows the quit dialog";
    EXPECT_EQ(TopWindow()->name(), "NativeDialog");
    Shot("quit-dialog");
    // The window as the game's own panels look: a green OK, a grey Cancel (raised faces, lit from above,
    // so their shade varies), a yellow title.
    const std::array<int, 3> green{0x2e, 0x9e, 0x4f}, grey{0x5a, 0x62, 0x80}, yellow{0xff, 0xd5, 0x4a};
    ASSERT_NE(Part("Box/Button1"), nullptr);
    EXPECT_GT(CountNear(*Part("Box/Button1"), green, 60), Area(*Part("Box/Button1")) * 0.5f);
    EXPECT_GT(CountNear(*Part("Box/Button2"), grey, 60), Area(*Part("Box/Button2")) * 0.5f);
    EXPECT_GT(CountNear(*Part("Box/TitleText"), yellow, 60), 100) << "the title \"Quitting Game?\" is drawn";

    // Modal: Escape closes the dialog as its Cancel would, and the front end does not see it.
    Escape();
    EXPECT_EQ(TopWindow(), nullptr);
    EXPECT_FALSE(engine::Application::quitRequested());

    Escape();
    ASSERT_NE(Part("Box/Button2"), nullptr);
    ClickOn(*Part("Box/Button2"));
    EXPECT_EQ(TopWindow(), nullptr) << "Cancel closes the dialog";
    EXPECT_FALSE(engine::Application::quitRequested());

    Escape();
    ASSERT_NE(Part("Box/Button1"), nullptr);
    ClickOn(*Part("Box/Button1"));
    EXPECT_TRUE(FramesUntil([] { return engine::Application::quitRequested(); }, 300)) << "OK quits";
}

TEST_P(ServicesShotTest, ThePlayGamesButtonShowsTheRecordsWindow) {
    ASSERT_NE(Menu(), nullptr);
    ASSERT_NE(Menu()->SocialGooglePlayButton, nullptr);
    ClickOn(Menu()->SocialGooglePlayButton->gameObject());
    ASSERT_TRUE(FramesUntil([this] { return TopWindow() != nullptr; }, 300));
    EXPECT_EQ(TopWindow()->name(), "RecordsWindow");
    Shot("records-window");
    ASSERT_NE(Part("Box/Viewport/Content/Row2/Left"), nullptr);
    EXPECT_GT(CountNear(*Part("Box/Viewport/Content/Row1/Left"), {0xff, 0xd5, 0x4a}, 60), 50)
        << "the heading \"High scores\" is drawn";
    EXPECT_GT(CountNear(*Part("Box/Viewport/Content/Row2/Left"), {0xff, 0xff, 0xff}, 60), 30)
        << "the first line under it is drawn";
    Escape();
    EXPECT_EQ(TopWindow(), nullptr);
}

// --platform android: the phone's paths against the local stand-ins, drawn the same way.
class AndroidStandInShotTest : public ServicesShotTest {
protected:
    std::string platformName() const override { return "android"; }
};

TEST_P(AndroidStandInShotTest, ADeclinedSignInEndsInTheAlertWithItsWholeTextWrapped) {
    ASSERT_NE(Menu(), nullptr);
    ClickOn(Menu()->SocialGooglePlayButton->gameObject());
    ASSERT_NE(TopWindow(), nullptr);
    EXPECT_EQ(TopWindow()->name(), "GooglePlayWindow");
    Shot("android-signed-out-window");
    ClickOn(*Part("Box/Button1"));  // Sign In
    ASSERT_NE(TopWindow(), nullptr);
    EXPECT_EQ(TopWindow()->name(), "PlayGamesSignIn");
    ClickOn(*Part("Box/Button2"));  // Cancel
    ASSERT_TRUE(FramesUntil([this] { return TopWindow() && TopWindow()->name() == "NativeAlert"; }, 300));
    Shot("android-sign-in-failed");
    auto* title = Part("Box/TitleText")->GetComponent<engine::Label>();
    EXPECT_EQ(title->text, "Google Play Game Services");
    EXPECT_LE(title->preferredWidth(), platform::InGameWindow::kWidth - 2 * 36) << "the title stays inside the window";
    // The body is two full stops long, so it takes several lines, each drawn inside the window.
    ASSERT_NE(Part("Box/BodyText3"), nullptr);
    EXPECT_GT(CountNear(*Part("Box/BodyText3"), {0xff, 0xff, 0xff}, 60), 30);
    engine::Rect box, line;
    ASSERT_TRUE(engine::UISystem::ScreenRect(*Part("Box"), box));
    ASSERT_TRUE(engine::UISystem::ScreenRect(*Part("Box/BodyText1"), line));
    EXPECT_GE(line.x, box.x);
    EXPECT_LE(line.x + line.width, box.x + box.width);
    Escape();
    EXPECT_EQ(TopWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AndroidStandInShotTest, ::testing::Values(Size{640, 960}, Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

INSTANTIATE_TEST_SUITE_P(Sizes, ServicesShotTest, ::testing::Values(Size{640, 960}, Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace pellark::test
