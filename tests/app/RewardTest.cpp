/*
 * Follows a rewarded video from the advert service to the player's tickets. A reward is first
 * earned and owed, then a dialog names it, and only the "VideoReward" message that answers the
 * dialog pays it. The tests play the parts around this path: a fake advert service loads, shows
 * and closes videos, and Confirm sends the dialog's answer. Service callbacks take effect in a
 * later frame, so a step has to follow them. The last tests use the house video instead, with its
 * own timing.
 */
#include "OnlineFixture.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/AdInterstitial.h"
#include "online/Admob.h"
#include "online/TicketWallet.h"
#include "persist/SaveLoadManager.h"
#include "platform/FakeAdsService.h"
#include "platform/HouseVideoPanel.h"

namespace pellark::test {
namespace {

// What the native bridge does with the two reward messages, for as long as the start-up scene has
// no "NativeHandler" of its own: the dialog names the stored reward, its button answers "VideoReward".
class RewardBridge : public engine::Component {
public:
    void Awake() override {
        // The amount is read when the message arrives, so the dialog names the reward stored at
        // that moment.
        RegisterMessage("VideoRewardPopup", [](const std::string&) {
            platform::NativeSide::Active().ShowAlertWithCallback(
                "Congratulations!", "You earned " + std::to_string(AdInterstitial::RewardAmount()) + " tickets.",
                "NativeHandler", "VideoReward", "");
        });
        RegisterMessage("VideoReward", [](const std::string&) {
            if (AdInterstitial::instance) AdInterstitial::instance->VideoReward();
        });
    }
};

class RewardTest : public OnlineTest {
protected:
    void BootWithReward(int reward) {
        // The reward reaches the game the way it does in play, through the mediation document. It
        // is served before Boot, and nothing may read it until the log says it was applied.
        server.Serve(DocumentPath("mediation.txt"), Document(R"({"FreeTicketsVideoReward": )" + std::to_string(reward) + "}"));
        Boot(engine::RuntimePlatform::Android);
        ASSERT_TRUE(StepUntilLogged("Mediation document applied"));
        // With a handler already in the scene, a second one is not added.
        if (!engine::GameObject::Find("NativeHandler"))
            engine::GameObject::Create("NativeHandler")->AddComponent<RewardBridge>();
        AdInterstitial::instance->VideoRewarded.Subscribe(this, 1, [this](const void*, const engine::EventArgs&) {
            ++rewardedNotices;
        });
    }
    // The reward dialogs shown so far (any native dialog naming the reward).
    std::vector<std::string> RewardDialogs() const {
        std::vector<std::string> out;
        for (const auto& call : native->calls)
            for (const auto& arg : call.args)
                if (arg.rfind("You earned ", 0) == 0) out.push_back(arg);
        return out;
    }
    // Sends the answer whether or not a dialog was shown, so a test can also show that an answer
    // without an earned reward pays nothing.
    void Confirm() {
        platform::FakeNativeSide::SendMessage("NativeHandler", "VideoReward");
        game->Step();
    }
    int SavedTickets() {
        // Reads the file back over the record in memory, so the count is what was really saved.
        SaveLoadManager::instance()->LoadData();
        return SaveLoadManager::instance()->gameData.stats.tickets;
    }

    int rewardedNotices = 0;
};

class AdmobTest : public RewardTest {
protected:
    // Members are set up in the order of their declaration, so ads must stay declared before
    // adsSlot_. The other way round, its nullptr initialiser would run after this lambda and wipe
    // the pointer. The slot takes over the service; ads only points at it.
    AdmobTest() : adsSlot_([this] {
        auto fake = std::make_unique<platform::FakeAdsService>();
        ads = fake.get();
        return fake;
    }()) {}

    // The game up with its first advert requested.
    void StartAds(int reward, int tickets) {
        BootWithReward(reward);
        ScoreManager::SetTickets(tickets);
        ads->FinishInit();
        // The end of the initialisation is acted on in this frame, which requests the first
        // advert.
        game->Step();
    }
    void ShowLoadedVideo() {
        ads->FinishLoad();
        AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo);
    }

    platform::FakeAdsService* ads = nullptr;

private:
    platform::ScopedService<platform::AdsService> adsSlot_;
};

TEST_F(AdmobTest, AWatchedVideoLeadsThroughTheDialogToTheTicketsOnce) {
    BootWithReward(50);
    ScoreManager::SetTickets(100);
    ASSERT_TRUE(ads->state->initDone);
    EXPECT_TRUE(ads->state->secondaryStarted);
    ads->FinishInit();
    game->Step();
    EXPECT_EQ(ads->state->adUnitId, Admob::REWARDED_ADUNIT);
    EXPECT_EQ(ads->state->loads, 1);
    ads->FinishLoad();
    AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo);
    EXPECT_EQ(ads->state->shows, 1);

    ads->Watch(true);  // the flags wait for the next frame
    EXPECT_TRUE(RewardDialogs().empty());
    game->Step();
    EXPECT_EQ(RewardDialogs(), std::vector<std::string>{"You earned 50 tickets."});
    EXPECT_EQ(Admob::instance->_rewardedTries, 1);
    EXPECT_EQ(ads->state->loads, 2) << "the next ad is requested when one closes";

    Confirm();
    // 100 tickets and the reward of 50.
    EXPECT_EQ(ScoreManager::GetTickets(), 150);
    EXPECT_EQ(rewardedNotices, 1);
    EXPECT_EQ(SavedTickets(), 150);

    // The dialog answering again on a later frame is not a second video.
    Confirm();
    EXPECT_EQ(ScoreManager::GetTickets(), 150);
    EXPECT_EQ(rewardedNotices, 1);
}

TEST_F(AdmobTest, AVideoClosedWithoutItsRewardPaysNothing) {
    StartAds(50, 10);
    ShowLoadedVideo();
    ads->Watch(false);
    game->Step();
    // Sent although no dialog came up: the message alone must not be enough to be paid.
    Confirm();
    EXPECT_TRUE(RewardDialogs().empty());
    EXPECT_EQ(ScoreManager::GetTickets(), 10);
    EXPECT_EQ(ads->state->loads, 2);
}

// The SDK may tell of a reward after its video closed. It pays for that video, once, and the next
// video, closed early, pays nothing.
TEST_F(AdmobTest, ARewardThatComesAfterItsVideoClosedPaysForThatVideoOnly) {
    StartAds(50, 10);
    ShowLoadedVideo();
    ads->Watch(false);
    game->Step();
    EXPECT_TRUE(RewardDialogs().empty());
    // The close was already handled in a frame of its own, without a dialog. The late reward still
    // brings one, and 10 tickets become 60.
    ads->Earn(0);
    game->Step();
    EXPECT_EQ(RewardDialogs(), std::vector<std::string>{"You earned 50 tickets."});
    Confirm();
    EXPECT_EQ(ScoreManager::GetTickets(), 60);

    ShowLoadedVideo();
    ads->Watch(false);
    // Several frames, so that a reward wrongly carried over from the first video would have time
    // to show.
    for (int i = 0; i < 10; ++i) game->Step();
    Confirm();
    EXPECT_EQ(RewardDialogs().size(), 1u);
    EXPECT_EQ(ScoreManager::GetTickets(), 60);
    EXPECT_EQ(AdInterstitial::instance->rewardsOwed(), 0);
}

TEST_F(AdmobTest, FailedLoadsAreRetriedThreeTimesThenTheAlertAnswers) {
    BootWithReward(20);
    ads->FinishInit();
    game->Step();
    // The first load and three retries make four: the count goes 1, 2, 3, 4 and stays there
    // through the fourth and fifth failure.
    for (int i = 0; i < 5; ++i) {
        ads->FailLoad();
        game->Step();
    }
    EXPECT_EQ(ads->state->loads, 4);
    EXPECT_EQ(Admob::instance->_rewardedTries, 5);
    // Counted beforehand, so that only the alert from this ShowAd is measured.
    size_t alerts = native->CallsOf(platform::NativeSide::SHOW_ALERT).size();
    AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo);
    EXPECT_EQ(native->CallsOf(platform::NativeSide::SHOW_ALERT).size(), alerts + 1);
    EXPECT_EQ(ads->state->shows, 0);
}

TEST_F(RewardTest, TwoConfirmationsInOneClockTickPayOnce) {
    BootWithReward(30);
    ScoreManager::SetTickets(0);
    AdInterstitial& ad = *AdInterstitial::instance;
    const DateTime tick(DateTime::Now().ticks(), DateTimeKind::Local);
    // A clock that stands still puts both confirmations into one tick.
    ad.clock = [&] { return tick; };
    ad.RewardEarned();
    ad.RewardEarned();  // two videos watched, confirmed in the same tick
    ad.VideoReward();
    // Not paid, but the second reward stays owed: one tick later a further confirmation pays it,
    // and 30 becomes 60.
    ad.VideoReward();
    EXPECT_EQ(ScoreManager::GetTickets(), 30);
    EXPECT_EQ(rewardedNotices, 1);
    ad.clock = [&] { return DateTime(tick.ticks() + 1, DateTimeKind::Local); };
    ad.VideoReward();
    EXPECT_EQ(ScoreManager::GetTickets(), 60);
}

TEST_F(RewardTest, AConfirmationWithNobodyKeepingTheTicketsSaysTheRewardIsLost) {
    BootWithReward(30);
    AdInterstitial& ad = *AdInterstitial::instance;
    TicketWallet* wallet = TicketWallet::current;
    ad.RewardEarned();
    TicketWallet::current = nullptr;
    ad.VideoReward();
    // Put back before the checks, so the rest of the test and the teardown run with the wallet in
    // place.
    TicketWallet::current = wallet;
    EXPECT_TRUE(Logged("reward of 30 tickets is lost"));
    EXPECT_EQ(rewardedNotices, 0) << "no ticket display has anything new to show";
    EXPECT_EQ(ad.rewardsOwed(), 0) << "a later confirmation does not pay it after all";
}

TEST_F(RewardTest, AnOutOfRangeStoredRewardPaysTheDefault) {
    BootWithReward(40);
    // Written past the document, straight into the preferences, so the range check has to happen
    // when the amount is read.
    engine::Prefs::SetInt(AdInterstitial::FREE_TICKETS_VIDEO_REWARD_KEY, -500);
    EXPECT_EQ(AdInterstitial::RewardAmount(), 20);
    engine::Prefs::SetInt(AdInterstitial::FREE_TICKETS_VIDEO_REWARD_KEY, 40);
    EXPECT_EQ(AdInterstitial::RewardAmount(), 40);
}

// The desktop stand-in of a phone build: the house video in the game window, its callbacks from
// another thread.
class HouseVideoTest : public RewardTest {
protected:
    engine::GameObject* Panel() { return engine::GameObject::Find("HouseVideo"); }
    bool Loaded() { return Admob::instance && Admob::instance->RewardedVideoIsLoaded(); }
    // A player with 7 tickets asks for a video once the house video has loaded.
    void StartVideo() {
    BootWithReward(50);
    ScoreManager::SetTickets(7);
    // The load ends on another thread, so the number of frames it takes is not fixed.
    ASSERT_TRUE(StepUntil([&] { return Loaded(); }));
    AdInterstitial::instance->ShowAd(LOCATION::FreeTicketsVideo);
    ASSERT_NE(Panel(), nullptr);
    }
};

TEST_F(HouseVideoTest, WatchingToTheEndEarnsTheStoredReward) {
    // A failed ASSERT in StartVideo returns only from StartVideo. The wrapper ends the test as
    // well, before a missing panel is used.
    ASSERT_NO_FATAL_FAILURE(StartVideo());
    auto* countdown = Panel()->transform().Find("Countdown")->gameObject().GetComponent<engine::Label>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    game->StepSeconds(2.5f);
    // 2.5 of the 5 seconds are left, and the countdown rounds them up.
    EXPECT_EQ(countdown->text, "Reward in 3 s");
    // 5.5 seconds in all, past the end of the video. The panel goes away, so countdown must not be
    // read after this.
    game->StepSeconds(3.0f);
    ASSERT_TRUE(StepUntil([&] { return !RewardDialogs().empty(); }));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(RewardDialogs(), std::vector<std::string>{"You earned 50 tickets."});
    Confirm();
    EXPECT_EQ(ScoreManager::GetTickets(), 57);
    EXPECT_TRUE(StepUntil([&] { return Loaded(); })) << "the next house video loads";
}

TEST_F(HouseVideoTest, ClosingEarlyEarnsNothing) {
    ASSERT_NO_FATAL_FAILURE(StartVideo());
    game->StepSeconds(1.0f);
    Panel()->transform().Find("CloseButton")->gameObject().GetComponent<engine::Button>()->Click();
    // Waiting for the next video as well as for the panel to go shows that the close has been
    // dealt with before the tickets are checked.
    ASSERT_TRUE(StepUntil([&] { return Panel() == nullptr && Loaded(); }));
    game->Step(10);
    Confirm();
    EXPECT_TRUE(RewardDialogs().empty());
    EXPECT_EQ(ScoreManager::GetTickets(), 7);
}

}  // namespace
}  // namespace pellark::test
