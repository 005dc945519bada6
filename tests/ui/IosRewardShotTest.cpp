/*
 * Plays the rewarded video in a real window at two screen shapes, saves a picture of the
 * confirmation and clicks its button. Each run goes from the menu through a loaded video to a
 * window named NativeAlert, and the balance must stay at 7 until the click makes it 27.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenuWindowTest.h"
#include "app/ScoreManager.h"
#include "engine/ui/Label.h"
#include "online/AdInterstitial.h"
#include "online/Admob.h"
#include "platform/InGameWindow.h"

namespace pellark::test {
namespace {

struct Shape {
    int w, h;
};

// `pellark --platform ios` in a real window: the house video watched to its end, the drawn
// confirmation, and a click on its button that pays the reward.
class IosRewardShotTest : public MenuWindowTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        std::string error;
        // A machine that cannot open a window skips the test instead of failing it.
        if (!StartAtMenu(GetParam().w, GetParam().h, "ios", error)) GTEST_SKIP() << "no window: " << error;
    }
};

TEST_P(IosRewardShotTest, AWatchedVideoEndsInTheDrawnConfirmationWhoseButtonPays) {
    ScoreManager::SetTickets(7);
    ASSERT_TRUE(FramesUntil([] { return Admob::instance && Admob::instance->RewardedVideoIsLoaded(); }));
    AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo);
    ASSERT_TRUE(FramesUntil([this] { return TopWindow() && TopWindow()->name() == "NativeAlert"; }, 1200));
    Frame(3);
    const std::string file = "ios-reward-" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + ".png";
    // The frame is drawn through the loop itself so that the picture is taken before Present; a
    // presented back buffer need not keep its contents.
    loop->Frame(1.0f / 60);
    EXPECT_TRUE(loop->SaveScreenshot((std::filesystem::temp_directory_path() / file).string()));
    loop->Present();
    EXPECT_EQ(Part("Box/TitleText")->GetComponent<engine::Label>()->text, "Congratulations!");
    EXPECT_EQ(Part("Box/BodyText1")->GetComponent<engine::Label>()->text, "You earned 20 tickets.");
    EXPECT_EQ(ScoreManager::GetTickets(), 7);
    ClickOn(*Part("Box/Button1"));
    ASSERT_TRUE(FramesUntil([this] { return TopWindow() == nullptr; }, 10));
    EXPECT_EQ(ScoreManager::GetTickets(), 27);
}

// The shape becomes part of the test's name, such as 640x960, because parameter names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, IosRewardShotTest, ::testing::Values(Shape{640, 960}, Shape{1080, 2340}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace pellark::test
