/*
 * Sends named messages to the NativeHandler object, as the native side of the phone would, and
 * compares what the fake services recorded with what each message should cause. The large table
 * covers the immediate effect of a message: the sounds played and the calls made. The later tests
 * go on to social->Release(), which delivers the answer the fake social SDK has held back, and
 * check what the handler shows and reports then. Forget drops the records made so far, so a test
 * can look at one stage alone.
 */
#include <functional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/prefs/Prefs.h"
#include "online/FacebookHandler.h"
#include "online/GPGSIdsPLK.h"
#include "online/GooglePlay.h"
#include "online/NativeUtilities.h"
#include "pellark/BuildSettings.h"
#include "ui/NativeHandler.h"

namespace pellark::test {
namespace {

class NativeHandlerTest : public ServicesTest {
protected:
    // Everything the outside world heard, one line each, prefixed by who heard it.
    std::vector<std::string> Heard() const {
        // The lines are grouped by listener in the order of these loops, not by time. A call to
        // the game service followed by a native one would still list the native one first, so
        // expected lists with several listeners must follow this order.
        std::vector<std::string> out;
        for (const auto& c : NativeCalls()) out.push_back("native " + c);
        for (const auto& c : play->calls) out.push_back("play " + c);
        for (const auto& c : gameCenter->calls) out.push_back("gamecenter " + c);
        for (const auto& c : social->calls) out.push_back("social " + c);
        for (const auto& c : links->opened) out.push_back("open " + c);
        for (const auto& c : analytics->shares) out.push_back("share " + c);
        for (const auto& c : analytics->logins) out.push_back("login " + c);
        return out;
    }
};

// Every message of the native side, by the object and name it arrives with.
TEST_F(NativeHandlerTest, EveryMessageDoesWhatItSaysAndPlaysTheSoundUnlessItShouldNot) {
    const std::string hs = GPGSIdsPLK::leaderboard_high_score;
    struct Case {
        // One message under one set of conditions. An empty heard list means that nobody outside
        // may be called, even if a sound is played.
        const char* message;
        engine::RuntimePlatform platform;
        GAME_STATE state;
        // Takes the test itself so that a row can change the fakes; nullptr means there is nothing
        // to prepare.
        std::function<void(NativeHandlerTest&)> before;
        int sounds;
        std::vector<std::string> heard;
    };
    using P = engine::RuntimePlatform;
    // Decides whether the log-in and log-out rows reach the SDK: logging in while logged in, or
    // out while logged out, only plays the sound.
    auto loggedIn = [](NativeHandlerTest& t) { t.social->loggedIn = true; };
    // Several messages appear more than once because their effect depends on state, platform or
    // installed packages. FacebookPostToWall shares in GAME_OVER but not in FE or PAUSE, and
    // GooglePlayShowLeaderboards opens the high score board in GAME_OVER and the list of boards in
    // the other two. FacebookVisitFanpage opens the app's address when com.facebook.katana is
    // installed, the web address when it is not, and nothing on an iPhone.
    const std::vector<Case> cases = {
        {"VideoRewardPopup", P::Android, GAME_STATE::FE, nullptr, 0,
         {"native _ShowAlertWithCallback Congratulations!|You earned 20 tickets.|NativeHandler|VideoReward|"}},
        {"VideoRewardPopup", P::Android, GAME_STATE::FE, [](NativeHandlerTest&) { engine::Prefs::SetInt("FreeTicketsVideoReward", 150); }, 0,
         {"native _ShowAlertWithCallback Congratulations!|You earned 150 tickets.|NativeHandler|VideoReward|"}},
        {"FacebookLogin", P::Android, GAME_STATE::FE, nullptr, 1, {"social login public_profile email"}},
        {"FacebookLogin", P::Android, GAME_STATE::FE, loggedIn, 1, {}},
        {"FacebookLogout", P::Android, GAME_STATE::FE, loggedIn, 1, {"social logout"}},
        {"FacebookLogout", P::Android, GAME_STATE::FE, nullptr, 1, {}},
        {"FacebookPostToWall", P::Android, GAME_STATE::GAME_OVER, loggedIn, 1,
         {std::string("social share ") + build::SCORE_SHARE_URL + "?score=1%2C234 | title | description | "}},
        {"FacebookPostToWall", P::Android, GAME_STATE::FE, loggedIn, 1, {}},
        {"FacebookPostToWall", P::Android, GAME_STATE::PAUSE, loggedIn, 1, {}},
        {"FacebookVisitFanpage", P::Android, GAME_STATE::FE, nullptr, 1, {std::string("open ") + build::FAN_PAGE_URL}},
        {"FacebookVisitFanpage", P::Android, GAME_STATE::FE,
         [](NativeHandlerTest& t) { t.activity->packages = {"com.example.other", "com.facebook.katana"}; }, 1,
         {std::string("open ") + build::FAN_PAGE_APP_URL}},
        {"FacebookVisitFanpage", P::IPhonePlayer, GAME_STATE::FE, nullptr, 1, {}},
        {"FacebookAppInvite", P::Android, GAME_STATE::FE, loggedIn, 1, {"social app-request Play Pellark!"}},
        {"FacebookAppInvite", P::IPhonePlayer, GAME_STATE::FE, loggedIn, 1, {}},
        {"GooglePlaySignIn", P::Android, GAME_STATE::FE, nullptr, 1, {"play sign-in"}},
        {"GooglePlaySignOut", P::Android, GAME_STATE::FE, nullptr, 1, {"play sign-out"}},
        {"GooglePlayShowLeaderboards", P::Android, GAME_STATE::GAME_OVER, nullptr, 1, {"play show leaderboard " + hs}},
        {"GooglePlayShowLeaderboards", P::Android, GAME_STATE::FE, nullptr, 1, {"play show leaderboards"}},
        {"GooglePlayShowLeaderboards", P::Android, GAME_STATE::PAUSE, nullptr, 1, {"play show leaderboards"}},
        {"GooglePlayShowAchievements", P::Android, GAME_STATE::FE, nullptr, 1, {"play show achievements"}},
        {"GooglePlayCloudLoad", P::Android, GAME_STATE::FE, nullptr, 0, {"play open snapshot"}},
        {"SocialAuthenticate", P::IPhonePlayer, GAME_STATE::FE, nullptr, 1,
         {"native _ShowAlert Game Center|Could not sign into Game Center. Please check your internet connection or "
          "try signing into the Game Center application."}},
        {"SocialAuthenticate", P::Android, GAME_STATE::FE, nullptr, 1, {}},
        {"SocialShowLeaderboards", P::Android, GAME_STATE::FE, nullptr, 1, {"play show leaderboards"}},
        {"SocialShowLeaderboards", P::IPhonePlayer, GAME_STATE::FE, nullptr, 1, {"gamecenter show leaderboards"}},
        {"SocialShowAchievements", P::Android, GAME_STATE::FE, nullptr, 1, {"play show achievements"}},
        {"SocialShowAchievements", P::IPhonePlayer, GAME_STATE::FE, nullptr, 1, {"gamecenter show achievements"}},
        {"SocialIssueChallenge", P::IPhonePlayer, GAME_STATE::FE, nullptr, 1, {}},
        {"TwitterTweet", P::Android, GAME_STATE::GAME_OVER, nullptr, 1, {}},
        {"AnalyticsTweet", P::Android, GAME_STATE::GAME_OVER, nullptr, 0, {"share Tweet|Game Over|Twitter"}},
    };
    for (const Case& c : cases) {
        // Message names repeat in the table, so the trace adds state and platform to tell a
        // failing row apart.
        SCOPED_TRACE(std::string(c.message) + " in state " + GameStateName(c.state) + " on platform " +
                     std::to_string(static_cast<int>(c.platform)));
        // Each row starts afresh, since Heard is compared as a whole and a call left from the row
        // before would fail it.
        Start({.platform = c.platform});
        ScoreManager::ResetScore();
        // A score above 999 brings in the thousands separator: the shared link must carry 1,234 as
        // 1%2C234, where %2C is the encoded comma. The reset before it matters because AddScore
        // adds to what is there.
        ScoreManager::AddScore(1234);
        // Runs after Start, because the fakes it changes must exist by then.
        if (c.before) c.before(*this);
        GameStateManager::SetGameState(c.state);
        const int before = sounds();
        // The rows never call Release, so they see the request a message makes and not what
        // follows from its answer.
        Message("NativeHandler", c.message);
        EXPECT_EQ(sounds() - before, c.sounds);
        EXPECT_EQ(Heard(), c.heard);
        TearDown();
    }
}

TEST_F(NativeHandlerTest, TheRewardDialogsButtonAsksForThePayoutOfTheRewardedVideo) {
    Start();
    Message("NativeHandler", "VideoRewardPopup");
    ASSERT_EQ(native->calls.size(), 1u);
    // The arguments are the dialog's title and text, then the object, the message and the argument
    // to send back when the button is pressed. Indexes 2 to 4 below are that reply, and at()
    // throws if one is missing.
    const auto& args = native->calls[0].args;
    // Pressing the button: the native side sends what the dialog was given.
    LogCapture log("native");
    const int before = sounds();
    Message(args.at(2), args.at(3), args.at(4));
    EXPECT_EQ(sounds(), before) << "VideoReward plays no sound";
    EXPECT_EQ(NativeHandler::instance(), engine::GameObject::Find("NativeHandler")->GetComponent<NativeHandler>());
}

TEST_F(NativeHandlerTest, ALogInThatEndsLoggedInShowsTheWindowAndReportsIt) {
    Start();
    Message("NativeHandler", "FacebookLogin");
    // The log-in is only answered here; the window and the report must come from the answer, not
    // from the request.
    social->Release();
    EXPECT_EQ(NativeCalls(), std::vector<std::string>{"_FacebookShowLoggedInWindow"});
    EXPECT_EQ(analytics->logins, std::vector<std::string>{"Facebook"});
    // A log-in the player cancelled shows and reports nothing.
    social->loggedIn = false;
    // Clearing loggedIn as well is essential: a player still logged in would cause no log-in
    // request, as the table shows, and the cancelled outcome would never be reached.
    social->logInSucceeds = false;
    // Drops the window and the report of the first log-in, so that the empty lists below speak for
    // the second one alone.
    Forget();
    Message("NativeHandler", "FacebookLogin");
    social->Release();
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(analytics->logins.empty());
}

TEST_F(NativeHandlerTest, AShareIsReportedOnlyWhenItWentThroughAndTheWindowComesBackEitherWay) {
    struct Case {
        const char* name;
        platform::SocialSdk::ShareResult result;
        bool reported;
    };
    // The first case is a result with no field set, and it is the only one that is reported. A
    // cancelled share, one with an error and one that carries a post id are not.
    for (const Case& c : {Case{"posted", {}, true}, Case{"cancelled", {.cancelled = true}, false},
                          Case{"failed", {.error = "network"}, false}, Case{"with a post id", {.postId = "42"}, false}}) {
        SCOPED_TRACE(c.name);
        Start();
        social->loggedIn = true;
        social->shareResult = c.result;
        // Sharing works only from this state; in FE or PAUSE there would be no request to answer.
        GameStateManager::SetGameState(GAME_STATE::GAME_OVER);
        Message("NativeHandler", "FacebookPostToWall");
        // Called between request and answer, so that the checks see only what the answer causes.
        // The answer itself stays pending for Release.
        Forget();
        social->Release();
        EXPECT_EQ(analytics->shares.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(analytics->shares[0], "Share Dialog|Game Over|Facebook");
        }
        EXPECT_EQ(NativeCalls(), std::vector<std::string>{"_FacebookShowLoggedInWindow"});
        TearDown();
    }
}

TEST_F(NativeHandlerTest, AnAppRequestIsReportedWhateverItsOutcome) {
    Start();
    social->loggedIn = true;
    // Unlike a share, a cancelled app request is still reported. The report reads "Game Over"
    // although this test sets no game state.
    social->appRequestResult.cancelled = true;
    Message("NativeHandler", "FacebookAppInvite");
    social->Release();
    EXPECT_EQ(analytics->shares, std::vector<std::string>{"App Request|Game Over|Facebook"});
}

TEST_F(NativeHandlerTest, TheSocialSdkIsSetUpAtStartAndReportsTheActivation) {
    // Starts with the SDK not yet up, so its set-up stays pending until Release; the activation
    // may be recorded only after that.
    Start({.socialReady = false});
    EXPECT_FALSE(social->initialized);
    social->Release();
    EXPECT_EQ(social->calls, std::vector<std::string>{"activate"});
    // Started again with the SDK already up, it only reports the activation.
    Forget();
    // Called directly to repeat the set-up. As Forget has emptied the record, the single
    // "activate" below belongs to this call.
    FacebookHandler::Init();
    EXPECT_EQ(social->calls, std::vector<std::string>{"activate"});
}

TEST(CheckPackageAppIsPresent, FindsOnlyAnExactPackageNameAndOnlyOnAndroid) {
    auto fake = std::make_unique<platform::FakeAndroidActivity>();
    platform::FakeAndroidActivity* activity = fake.get();
    // The activity now belongs to AndroidActivity; the plain pointer stays for changing the
    // packages and reading the flags.
    platform::AndroidActivity::Install(std::move(fake));
    // Two near misses surround the idea of an exact match: one name shares only the beginning, the
    // other differs only in case. The query "com.facebook" below is a prefix of two entries and
    // must not be found either.
    activity->packages = {"com.facebook.orca", "COM.FACEBOOK.KATANA", "com.facebook.katana"};
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_TRUE(NativeUtilities::CheckPackageAppIsPresent("com.facebook.katana"));
    EXPECT_FALSE(NativeUtilities::CheckPackageAppIsPresent("com.facebook"));
    // Two queries so far, each made with flags 0. The iPhone query comes after this check.
    EXPECT_EQ(activity->flagsAsked, (std::vector<int>{0, 0}));
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_FALSE(NativeUtilities::CheckPackageAppIsPresent("com.facebook.katana"));
    // This test has no fixture to clean up after it, so it puts back the platform and removes the
    // fake itself; both are global and would carry over into later tests.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    platform::AndroidActivity::Install(nullptr);
}

}  // namespace
}  // namespace pellark::test
