/*
 * Opens each dialog of a table on the running game, takes two shots with different plain colours
 * behind it and compares them pixel by pixel. The parameters pair a window shape with an index
 * into the table, and the table entry supplies the platform for the start and the steps that bring
 * the dialog up. The fixture starts the menu, owns the coloured layer and keeps the size of the
 * last shot. The order matters: the dialog must be on top before the shots, and a shot must be
 * taken before pixels are looked up, since it sets the size the lookup uses.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TestWorld.h"
#include "MenuWindowTest.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "main/DesktopLoop.h"
#include "main/DesktopServices.h"
#include "online/AdInterstitial.h"
#include "online/FacebookHandler.h"
#include "online/GameCenter.h"
#include "online/GooglePlay.h"
#include "platform/DesktopStandIns.h"
#include "platform/InGameWindow.h"
#include "prizes/PhoneOnly.h"
#include "ui/FE.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"
#include "ui/NativeHandler.h"

namespace pellark::test {
namespace {

// Window size requested at start. The pixel checks use the size read back with the shot instead.
struct Shape {
    int w, h;
};

// Declared early because Dialog's callback takes the fixture by reference before the class is
// defined.
class DialogShotTest;

// One dialog of the game: the platform it shows on, the name of its window and how a player reaches it.
struct Dialog {
    const char* name;
    const char* platform;
    // Must equal the name of the topmost window once open has run, or the test's wait fails.
    const char* window;
    std::function<void(DialogShotTest&)> open;
    // The house advert fails to load, as it does without a network.
    bool noAds = false;
};

// Declared ahead of the fixture, which looks its entry up here. The definition comes after the
// class because its lambdas call the fixture's members.
const std::vector<Dialog>& Dialogs();

using engine::Rect;

// Every dialog and window the game draws where a phone shows a native one, over the main menu, at each
// screen shape. The screen behind is replaced by a plain colour, then by another: where the window's
// panel is, not one pixel may change, while the dimmed backdrop around it lets the colour through.
class DialogShotTest : public MenuWindowTest, public ::testing::WithParamInterface<std::tuple<Shape, size_t>> {
public:
    Shape shape() const { return std::get<0>(GetParam()); }
    const Dialog& dialog() const { return Dialogs()[std::get<1>(GetParam())]; }

    // Runs frames until the topmost window has this name, or gives up and returns false. The null
    // check covers the frames in which no window is open yet.
    bool WaitForWindow(const char* name) {
        return FramesUntil([this, name] { return TopWindow() && TopWindow()->name() == name; }, 30);
    }

protected:
    void SetUp() override {
        // Set before the start, so the variable is already in place for whatever reads it while
        // the game comes up.
        if (dialog().noAds) setenv(platform::DesktopStandIns::FAIL_ADS_VARIABLE, "1", 1);
        std::string error;
        if (!StartAtMenu(shape().w, shape().h, dialog().platform, error)) GTEST_SKIP() << "no window: " << error;
    }
    void TearDown() override {
        MenuWindowTest::TearDown();
        // Also runs after a skipped SetUp. Without it the variable would outlast this test and
        // make adverts fail in later tests of the same process.
        unsetenv(platform::DesktopStandIns::FAIL_ADS_VARIABLE);
    }

    // A full-screen plain colour between the screens and the windows.
    void Behind(std::array<int, 3> rgb) {
        // The layer is built on the first call and only recoloured afterwards, so the two shots
        // differ in nothing but its colour.
        if (!behind_) {
            behind_ = engine::GameObject::Create("Behind");
            // Has to stay below the sorting order of the windows: above them the layer would cover
            // the panel, and every sampled pixel would change.
            behind_->AddComponent<engine::Canvas>()->sortingOrder = 499;
            auto* rt = behind_->AddComponent<engine::RectTransform>();
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 1};
            rt->sizeDelta = {0, 0};
            colour_ = behind_->AddComponent<engine::Image>();
        }
        colour_->color = {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
    }
    // Draws one frame and returns its pixels, four bytes each. An empty file name skips the saved
    // picture.
    std::vector<uint8_t> Shot(const std::string& file) {
        loop->Frame(1.0f / 60);
        if (!file.empty()) {
            EXPECT_TRUE(loop->SaveScreenshot((std::filesystem::temp_directory_path() / file).string()));
        }
        // Read before Present, because the contents of a back buffer are not dependable once it
        // has been swapped.
        std::vector<uint8_t> pixels = loop->renderer().ReadPixels(width_, height_);
        loop->Present();
        return pixels;
    }
    // Turns a position whose y counts from the opposite edge to the rows of the shot into a byte
    // offset. In a 640x960 shot, x 4 and y 480 give row 479, so the offset is (479 * 640 + 4) * 4
    // = 1226256. The pointer is valid only as long as the vector.
    const uint8_t* At(const std::vector<uint8_t>& pixels, int x, int y) const {
        return &pixels[(static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    }

    // Zero until Shot has filled them through ReadPixels.
    int width_ = 0, height_ = 0;

private:
    engine::GameObject* behind_ = nullptr;
    engine::Image* colour_ = nullptr;
};

// A failed assertion returns from this helper only, so the calling lambda carries on after it.
void Press(DialogShotTest& t, const char* button) {
    ASSERT_TRUE(platform::InGameWindow::Press(button)) << button;
    t.Frame(3);
}

const std::vector<Dialog>& Dialogs() {
    // Built on first use, so it is ready even when the test parameters are generated. The lambdas
    // reach the game's singletons only when a test calls them, after SetUp.
    static const std::vector<Dialog> dialogs = {
        {"quit", "", "NativeDialog", [](DialogShotTest& t) { t.Escape(); }},
        {"records", "", "RecordsWindow",
         [](DialogShotTest& t) { t.ClickOn(t.Menu()->SocialGooglePlayButton->gameObject()); }},
        {"linux-free-tickets", "", "NativeAlert", [](DialogShotTest&) { PhoneOnly::ExplainFreeTickets(); }},
        {"linux-share", "", "NativeAlert", [](DialogShotTest&) { PhoneOnly::ExplainSharing(); }},
        {"no-video", "android", "NativeAlert",
         [](DialogShotTest&) { AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo); }, true},
        {"congratulations", "android", "NativeAlert",
         [](DialogShotTest&) { NativeHandler::instance()->VideoRewardPopup(); }},
        {"play-games-window", "android", "GooglePlayWindow",
         [](DialogShotTest& t) { t.ClickOn(t.Menu()->SocialGooglePlayButton->gameObject()); }},
        {"play-games-sign-in", "android", "PlayGamesSignIn", [](DialogShotTest&) { GooglePlay::SignIn(false); }},
        {"sign-in-failed", "android", "NativeAlert",
         [](DialogShotTest& t) {
             // The alert appears only after a sign-in is cancelled, so the sign-in window has to
             // be on top before its button is pressed.
             GooglePlay::SignIn(false);
             ASSERT_TRUE(t.WaitForWindow("PlayGamesSignIn"));
             Press(t, "Cancel");
         }},
        {"game-center", "ios", "NativeAlert", [](DialogShotTest&) { GameCenter::SignIn(false); }},
        {"facebook-window", "android", "FacebookWindow", [](DialogShotTest&) { FacebookHandler::ShowWindow(); }},
        {"social-log-in", "android", "SocialLogIn", [](DialogShotTest&) { FacebookHandler::Login(); }},
        {"social-share", "android", "SocialShare",
         [](DialogShotTest& t) {
             // Logs in first and closes the window that follows, so that the share window is the
             // one left on top.
             FacebookHandler::Login();
             ASSERT_TRUE(t.WaitForWindow("SocialLogIn"));
             Press(t, "Log In");
             platform::InGameWindow::Back();  // the logged-in window the log-in ends on
             t.Frame(2);
             FacebookHandler::PostToWall("Pellark", "I scored 4,250!", "https://example.invalid/?score=4,250");
         }},
        {"social-invite", "android", "SocialAppRequest",
         [](DialogShotTest& t) {
             FacebookHandler::Login();
             ASSERT_TRUE(t.WaitForWindow("SocialLogIn"));
             Press(t, "Log In");
             platform::InGameWindow::Back();
             t.Frame(2);
             FacebookHandler::AppRequest("Play Pellark!");
         }},
    };
    return dialogs;
}

TEST_P(DialogShotTest, ThePanelHidesTheScreenBehindItAndTheBackdropDimsIt) {
    dialog().open(*this);
    ASSERT_TRUE(WaitForWindow(dialog().window)) << dialog().name;
    // Any movement inside the panel between the two shots would count as a change, so the window
    // gets a few frames first.
    Frame(3);
    const std::string shapeName = std::to_string(shape().w) + "x" + std::to_string(shape().h);
    // Taken before the coloured layer exists, so the saved picture shows the real menu behind the
    // dialog.
    Shot(std::string("dialog-") + dialog().name + "-" + shapeName + ".png");

    // The colours differ by 255 in both red and green, so a leak shows up in two channels at once.
    const std::array<int, 3> magenta{255, 0, 255}, cyan{0, 255, 255};
    Behind(magenta);
    const std::vector<uint8_t> first = Shot("");
    Behind(cyan);
    const std::vector<uint8_t> second = Shot("");
    // Stops here if nothing was read, since At would otherwise index an empty vector.
    ASSERT_FALSE(first.empty());

    engine::Transform* boxT = TopWindow()->transform().Find("Box");
    ASSERT_NE(boxT, nullptr);
    Rect box;
    ASSERT_TRUE(engine::UISystem::ScreenRect(boxT->gameObject(), box));
    EXPECT_LE(box.width, static_cast<float>(width_)) << "the window fits across the screen";
    EXPECT_GE(box.y, 0.0f) << "the window fits on the screen";
    EXPECT_LE(box.y + box.height, static_cast<float>(height_));

    // The panel's rounded rim and shadow take its outer 30 units; everything inside must be opaque.
    const float inset = 32 * box.width / platform::InGameWindow::kWidth;
    int changed = 0, looked = 0;
    // Samples every second pixel in both directions, about a quarter of the area.
    for (int y = static_cast<int>(box.y + inset); y < static_cast<int>(box.y + box.height - inset); y += 2)
        for (int x = static_cast<int>(box.x + inset); x < static_cast<int>(box.x + box.width - inset); x += 2) {
            const uint8_t* a = At(first, x, y);
            const uint8_t* b = At(second, x, y);
            ++looked;
            // Allows a total difference of 3 over the three channels for rounding. With plain
            // alpha blending, a panel letting 1% through would differ by about 5 and be counted.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 3) ++changed;
        }
    // Guards against an empty or tiny box, for which zero changed pixels would prove nothing.
    EXPECT_GT(looked, 1000);
    EXPECT_EQ(changed, 0) << "pixels of the panel that show the screen behind it";

    // Beside the window the backdrop dims the screen to about a third, and lets its colour through.
    const uint8_t* dimmed = At(first, 4, height_ / 2);
    EXPECT_NEAR(dimmed[0], 79, 14);
    EXPECT_LE(dimmed[1], 14);
    EXPECT_NEAR(dimmed[2], 79, 14);
}

// Returns the index of each entry, so a dialog added to the table is tested at every shape without
// further changes.
std::vector<size_t> AllDialogs() {
    std::vector<size_t> out;
    for (size_t i = 0; i < Dialogs().size(); ++i) out.push_back(i);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogShotTest,
                         ::testing::Combine(::testing::Values(Shape{640, 960}, Shape{540, 1200}, Shape{1080, 1920},
                                                              Shape{768, 1024}),
                                            ::testing::ValuesIn(AllDialogs())),
                         [](const auto& info) {
                             // Test names may not contain dashes, so no-video at 640x960 becomes
                             // no_video_640x960. Dialog names must stay distinct, also after this
                             // replacement.
                             const Shape s = std::get<0>(info.param);
                             std::string name = Dialogs()[std::get<1>(info.param)].name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name + "_" + std::to_string(s.w) + "x" + std::to_string(s.h);
                         });

}  // namespace
}  // namespace pellark::test
