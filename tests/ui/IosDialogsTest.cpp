#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "main/DesktopServices.h"
#include "online/AdInterstitial.h"
#include "online/Admob.h"
#include "online/GameCenter.h"
#include "persist/SaveLoadManager.h"
#include "platform/DesktopStandIns.h"
#include "platform/InGameWindow.h"
#include "platform/ServiceCallbacks.h"

namespace pellark::test {
namespace {

// `pellark --platform ios` as it runs: the desktop's services for iOS, the house video for the
// rewarded advert, and the dialogs of the native part drawn in the game.
class IosDialogs : public ::testing::Test {
protected:
    void Start(bool adsFail = false) {
        // Set before the services are built and the game boots, so that either can find it. Start
        // never clears the variable; TearDown does, because the environment outlives a single
        // test.
        if (adsFail) setenv(platform::DesktopStandIns::FAIL_ADS_VARIABLE, "1", 1);
        TestWorld::Config config;
        config.platform = engine::RuntimePlatform::IPhonePlayer;
        world = std::make_unique<TestWorld>(config);
        services = std::make_unique<DesktopServices>("ios");
        ASSERT_TRUE(world->Boot());
        // Booting is not enough: the load manager may not exist yet, hence the null check first,
        // and the tests need the front end with no load in progress.
        ASSERT_TRUE(world->StepUntil([] {
            return LoadManager::instance && !LoadManager::instance->isLoading &&
                   GameStateManager::GetGameState() == GAME_STATE::FE;
        }));
    }
    void TearDown() override {
        // The world goes before the services it ran with. Left to the destructor, the members
        // would go in reverse order of declaration, services first.
        world.reset();
        services.reset();
        unsetenv(platform::DesktopStandIns::FAIL_ADS_VARIABLE);
        platform::ServiceCallbacks::Main().Clear();
    }
    // Gives an empty string when no window is open, the part is missing or it has no label, so
    // callers need no checks of their own.
    static std::string Text(const char* part) {
        auto open = platform::InGameWindow::OpenWindows();
        engine::Transform* t = open.empty() ? nullptr : open.back()->transform().Find(part);
        auto* label = t ? t->gameObject().GetComponent<engine::Label>() : nullptr;
        return label ? label->text : "";
    }
    static bool Loaded() { return Admob::instance && Admob::instance->RewardedVideoIsLoaded(); }
    // The house video answers from a thread of its own: frames with a little real time between them.
    template <typename Pred>
    bool WaitFor(Pred pred) {
        // The limit is ten seconds of real time, not game time, because the awaited answer comes
        // from another thread. A condition that already holds returns without stepping a frame.
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            world->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The body of the window on top, its lines joined again.
    static std::string Body() {
        std::string body;
        // Lines are numbered from 1 and the first missing or empty one ends the loop. Lines "You
        // earned" and "20 tickets." would give "You earned 20 tickets."
        for (int i = 1; !Text(("Box/BodyText" + std::to_string(i)).c_str()).empty(); ++i)
            body += (body.empty() ? "" : " ") + Text(("Box/BodyText" + std::to_string(i)).c_str());
        return body;
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<DesktopServices> services;
};

TEST_F(IosDialogs, AVideoWatchedToTheEndIsConfirmedInTheDrawnDialogWhoseButtonPaysOnce) {
    // A failed ASSERT inside Start only returns from Start; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Start());
    ScoreManager::SetTickets(7);
    ASSERT_TRUE(WaitFor(Loaded));
    AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo);
    ASSERT_NE(engine::GameObject::Find("HouseVideo"), nullptr);
    world->StepSeconds(6);
    ASSERT_TRUE(WaitFor([] { return platform::InGameWindow::IsAnyOpen(); }));
    EXPECT_EQ(Text("Box/TitleText"), "Congratulations!");
    EXPECT_EQ(Body(), "You earned 20 tickets.");
    EXPECT_EQ(ScoreManager::GetTickets(), 7) << "nothing is paid before the player confirms";
    ASSERT_TRUE(platform::InGameWindow::Press("OK"));
    world->Step(3);
    EXPECT_FALSE(platform::InGameWindow::IsAnyOpen());
    EXPECT_EQ(ScoreManager::GetTickets(), 27);
    SaveLoadManager::instance()->LoadData();
    EXPECT_EQ(SaveLoadManager::instance()->gameData.stats.tickets, 27) << "the reward is saved";
    // Thirty more frames give a second payout time to show: the balance must stay at 7 + 20 = 27
    // and not reach 47.
    world->Step(30);
    EXPECT_EQ(ScoreManager::GetTickets(), 27);
}

TEST_F(IosDialogs, TheAlertsOfTheAdvertAndOfGameCenterAreDrawn) {
    struct Case {
        const char* name;
        bool adsFail;
        std::function<void()> ask;
        const char* title;
        const char* body;
    } cases[] = {
        // The lines are joined again with one space each.
        {"no video", true, [] { AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo); }, "No Video Available",
         "No Video is available at this time. Please try again later."},
        {"Game Center sign-in", false, [] { GameCenter::SignIn(false); }, "Game Center",
         "Could not sign into Game Center. Please check your internet connection or try signing into the Game "
         "Center application."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start(c.adsFail));
        world->Step(30);
        c.ask();
        world->Step(2);
        ASSERT_TRUE(platform::InGameWindow::IsAnyOpen());
        EXPECT_EQ(Text("Box/TitleText"), c.title);
        EXPECT_EQ(Body(), c.body);
        ASSERT_TRUE(platform::InGameWindow::Press("OK"));
        world->Step(2);
        EXPECT_FALSE(platform::InGameWindow::IsAnyOpen());
        // Needed between the cases: it unsets the failing-adverts variable, which would otherwise
        // still be set for the sign-in case. The fixture's own TearDown after the last case then
        // finds empty pointers, which reset accepts.
        TearDown();
    }
}

}  // namespace
}  // namespace pellark::test
