/*
 * Drives a stack of views forward and back and compares the outcome with two records. The views
 * write their shows and hides, in order, into one list held by the fixture, and a fake analytics
 * service collects the screen names reported. The fixture runs as Android, since nothing is
 * reported on the Linux player, and resets the process-wide platform and service after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "online/Analytics.h"
#include "platform/FakeAnalyticsService.h"
#include "view/UIController.h"

using namespace engine;
using namespace pellark;

namespace {

// A view that logs what it is told.
struct LogView : ViewPresenter {
    // Has to be set before the first Show, which writes through it unchecked; Make does so right
    // after adding the component.
    std::vector<std::string>* log = nullptr;
    void Show(bool show) override {
        ViewPresenter::Show(show);
        log->push_back(std::string(show ? "show " : "hide ") + GetName());
    }
};

class UIControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetPlatform(RuntimePlatform::Android);
        auto fake = std::make_unique<platform::FakeAnalyticsService>();
        // The raw pointer is taken before the move, which hands ownership of the fake to the
        // service.
        analytics = fake.get();
        platform::AnalyticsService::Install(std::move(fake));
        Analytics::isServiceAvailable = false;
        Analytics::Init();
        world.scenes().CreateScene("Test");
        a = Make("A");
        b = Make("B");
    }
    void TearDown() override {
        platform::AnalyticsService::Install(nullptr);
        Analytics::isServiceAvailable = false;
        Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    }
    LogView* Make(const char* name) {
        auto* v = GameObject::Create(name)->AddComponent<LogView>();
        v->log = &log;
        return v;
    }
    using Log = std::vector<std::string>;

    World world;
    platform::FakeAnalyticsService* analytics = nullptr;
    UIController stack;
    LogView* a = nullptr;
    LogView* b = nullptr;
    Log log;
};

TEST_F(UIControllerTest, OneStepForwardAndTwoBack) {
    stack.NextView(a);
    EXPECT_EQ(log, (Log{"show A"}));
    EXPECT_EQ(analytics->screens, (Log{"A"}));
    EXPECT_EQ(stack.GetCurrentView(), a);
    EXPECT_EQ(stack.CheckPreviousView(), nullptr);

    // False means there was no earlier view to return to, although the current one was still
    // popped and hidden.
    EXPECT_FALSE(stack.PreviousView());
    EXPECT_EQ(log, (Log{"show A", "hide A"}));
    EXPECT_EQ(analytics->screens, (Log{"A"})) << "popping the first step reports nothing";
    EXPECT_FALSE(a->IsVisible());

    // On an empty stack the call changes nothing: the log stays at two entries.
    EXPECT_FALSE(stack.PreviousView());
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(stack.GetCurrentView(), nullptr);
    EXPECT_EQ(stack.CheckPreviousView(), nullptr);
}

TEST_F(UIControllerTest, BackFromTheSecondViewShowsAndReportsTheFirstAgain) {
    stack.NextView(a);
    stack.NextView(b);
    EXPECT_EQ(log, (Log{"show A", "hide A", "show B"}));
    EXPECT_EQ(stack.CheckPreviousView(), a);

    EXPECT_TRUE(stack.PreviousView());
    EXPECT_EQ(log, (Log{"show A", "hide A", "show B", "hide B", "show A"}));
    EXPECT_EQ(analytics->screens, (Log{"A", "B", "A"}));
    EXPECT_EQ(stack.GetCurrentView(), a);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
}

TEST_F(UIControllerTest, TheSameViewTwiceInARowEndsVisible) {
    stack.NextView(a);
    // Hiding comes before showing, here and on the way back. The other order would leave the view
    // hidden, as both entries are the same object.
    stack.NextView(a);
    EXPECT_EQ(log, (Log{"show A", "hide A", "show A"}));
    EXPECT_TRUE(a->IsVisible());
    EXPECT_TRUE(stack.PreviousView());
    EXPECT_TRUE(a->IsVisible());
    EXPECT_EQ(stack.depth(), 1u);
}

TEST_F(UIControllerTest, NullAndDestroyedViewsAreSkipped) {
    stack.NextView(nullptr);
    EXPECT_TRUE(analytics->screens.empty());
    stack.NextView(a);
    EXPECT_EQ(stack.CheckPreviousView(), nullptr);
    EXPECT_FALSE(stack.PreviousView());

    stack.NextView(a);
    stack.NextView(b);
    // A is destroyed while it lies beneath B, and the step lets the destruction take effect.
    GameObject::Destroy(&a->gameObject());
    world.Step(1 / 60.0f);
    log.clear();
    // A's panel went with its scene; going back hides B and has nothing to show.
    EXPECT_EQ(stack.CheckPreviousView(), nullptr);
    EXPECT_FALSE(stack.PreviousView());
    EXPECT_EQ(log, (Log{"hide B"}));
}

TEST_F(UIControllerTest, OffThePhonesNothingIsReported) {
    // Init has already run under Android, so the platform has to be looked at when a view is
    // reported, not only at start-up.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    stack.NextView(a);
    EXPECT_TRUE(analytics->screens.empty());
    EXPECT_TRUE(a->IsVisible());
}

}  // namespace
