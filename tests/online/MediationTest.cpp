/*
 * Tests how AdInterstitial picks a network for a free-tickets video and how the online mediation
 * document ends up in the preferences. MediationTest puts a hand-made list in force, replaces
 * showFromNetwork with a function that decides which networks have a video, and records for each
 * request the network that showed or the alert. MediationDocumentTest serves one document after
 * another, boots a game for each and compares the stored tier, priority and reward. Both need Boot
 * before they touch AdInterstitial::instance.
 */
#include "OnlineFixture.h"
#include "engine/prefs/Prefs.h"
#include "online/AdInterstitial.h"

namespace pellark::test {
namespace {

using engine::Prefs;
using N = NETWORK;

const char* kAlert = "alert";

class MediationTest : public OnlineTest {
protected:
    AdInterstitial& Ads() { return *AdInterstitial::instance; }

    // Replaces the whole local list, then calls SetMasterMediation to put it in force. The records
    // may come unsorted and leave networks out, as the list test below does.
    void UseMediation(std::vector<Network> records) {
        AdInterstitial& ads = Ads();
        ads.useLocal = true;
        ads.localMediations = {Mediation{"test", LOCATION::FreeTicketsVideo, std::move(records), 0}};
        ads.SetMasterMediation(LOCATION::FreeTicketsVideo);
    }
    size_t Alerts() const { return native->CallsOf(platform::NativeSide::SHOW_ALERT).size(); }

    // Runs requests; each entry is the network that showed, or "alert".
    std::vector<std::string> Requests(int count, const std::vector<N>& withVideo) {
        std::vector<std::string> out;
        std::string shown;
        // Returning true means the video was shown and ends the request; false sends it on to
        // another network or, in the end, to the alert.
        Ads().showFromNetwork = [&](N n) {
            if (std::find(withVideo.begin(), withVideo.end(), n) == withVideo.end()) return false;
            shown = NetworkName(n);
            return true;
        };
        for (int i = 0; i < count; ++i) {
            shown.clear();
            // The fake keeps its calls for the whole test, so an alert is recognised by the count
            // going up during this request. An empty string in the result would mean that neither
            // a video nor an alert came.
            size_t before = Alerts();
            Ads().ShowAd(LOCATION::FreeTicketsVideo);
            out.push_back(Alerts() > before ? kAlert : shown);
        }
        return out;
    }
};

TEST_F(MediationTest, RequestsTakeTurnsWithinTheLowestTierAndReachHigherTiersOnlyWhenItIsEmpty) {
    Boot(engine::RuntimePlatform::Android);
    // The two numbers are tier and priority, and lower ones come first: a, then b in the same
    // tier, then c in tier 2.
    const Network a{N::ADMOB_VIDEO_REWARDED, 1, 1}, b{N::VUNGLE_INCENTIVIZED, 1, 2}, c{N::HEYZAP_VIDEO_INCENTIVIZED, 2, 1};
    // A tier or priority of 0 takes a record out of use, so the first case ends in the alert
    // although its network has a video. In the case with videos for a and c, the first request
    // shows a, the second moves on to b, finds nothing and drops to c, and the third is back at a.
    struct Case {
        const char* name;
        std::vector<Network> records;
        std::vector<N> withVideo;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing in use", {{N::ADMOB_VIDEO_REWARDED, 0, 1}, {N::VUNGLE_INCENTIVIZED, 1, 0}}, {N::ADMOB_VIDEO_REWARDED},
         {kAlert, kAlert, kAlert}},
        {"two of tier 1 alternate", {a, b}, {a.network, b.network},
         {"ADMOB_VIDEO_REWARDED", "VUNGLE_INCENTIVIZED", "ADMOB_VIDEO_REWARDED", "VUNGLE_INCENTIVIZED"}},
        {"one of tier 1 empty", {a, b}, {b.network}, {"VUNGLE_INCENTIVIZED", "VUNGLE_INCENTIVIZED"}},
        {"tier 2 only when tier 1 is empty", {a, b, c}, {c.network},
         {"HEYZAP_VIDEO_INCENTIVIZED", "HEYZAP_VIDEO_INCENTIVIZED"}},
        {"after tier 2 the next request starts from the top", {a, b, c}, {a.network, c.network},
         {"ADMOB_VIDEO_REWARDED", "HEYZAP_VIDEO_INCENTIVIZED", "ADMOB_VIDEO_REWARDED"}},
        {"no network has a video", {a, b, c}, {}, {kAlert, kAlert}},
        {"a network outside the free-tickets table", {{N::CHARTBOOST, 1, 1}}, {}, {kAlert}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        UseMediation(k.records);
        // The length of the expected list sets the number of requests, so a row states both at
        // once.
        EXPECT_EQ(Requests(static_cast<int>(k.expected.size()), k.withVideo), k.expected);
    }

    // With nothing to show, the index makes a full turn and comes back where it started.
    UseMediation({a, b});
    // Starts at 5, not 0, so that an index merely reset to 0 would fail the check.
    Ads().GetMediation(LOCATION::FreeTicketsVideo).index = 5;
    Requests(1, {});
    EXPECT_EQ(Ads().GetMediation(LOCATION::FreeTicketsVideo).index, 5);

    auto calls = native->CallsOf(platform::NativeSide::SHOW_ALERT);
    // Guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().args,
              (std::vector<std::string>{"No Video Available", "No Video is available at this time.  Please try again later."}));
}

TEST_F(MediationTest, OffThePhonesNoNetworkIsAsked) {
    Boot(engine::RuntimePlatform::LinuxPlayer);
    UseMediation({{N::ADMOB_VIDEO_REWARDED, 1, 1}});
    // The network is in use and would show a video, yet the alert comes: the platform decides
    // before any network is asked.
    EXPECT_EQ(Requests(1, {N::ADMOB_VIDEO_REWARDED}), std::vector<std::string>{kAlert});
}

TEST_F(MediationTest, TheListHoldsEveryNetworkOnceSortedByTierThenPriority) {
    Boot(engine::RuntimePlatform::Android);
    // The start-up scene's own mediation.
    EXPECT_TRUE(Ads().IsUsingNetwork(N::ADMOB_VIDEO_REWARDED));
    EXPECT_FALSE(Ads().IsUsingNetwork(N::QUORVANE));

    // Given out of order on purpose. Tier decides before priority, so IAD (1, 3) comes ahead of
    // AMAZON (2, 1) although its priority number is higher.
    UseMediation({{N::AMAZON, 2, 1}, {N::IAD, 1, 3}, {N::ADMOB, 1, 1}});
    const auto& list = Ads().GetMediation(LOCATION::FreeTicketsVideo).networks;
    // Networks without a record are in the list too, marked as not in use.
    ASSERT_EQ(list.size(), static_cast<size_t>(kNetworkCount));
    std::vector<N> inUse;
    for (const Network& n : list)
        if (n.InUse()) inUse.push_back(n.network);
    EXPECT_EQ(inUse, (std::vector<N>{N::ADMOB, N::IAD, N::AMAZON}));
    // Checks neighbours over the whole list, so the entries not in use must be in order as well.
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].CompareTo(list[i]), 0);

    // From the stored entries when the scene's mediation is not used; both keys are needed.
    Ads().useLocal = false;
    Prefs::SetInt(AdInterstitial::GetTierKey(N::IAD, LOCATION::FreeTicketsVideo), 1);
    Prefs::SetInt(AdInterstitial::GetPriorityKey(N::IAD, LOCATION::FreeTicketsVideo), 2);
    Prefs::SetInt(AdInterstitial::GetTierKey(N::AMAZON, LOCATION::FreeTicketsVideo), 1);
    Ads().SetMasterMediation(LOCATION::FreeTicketsVideo);
    EXPECT_TRUE(Ads().IsUsingNetwork(N::IAD, LOCATION::FreeTicketsVideo));
    EXPECT_FALSE(Ads().IsUsingNetwork(N::AMAZON, LOCATION::FreeTicketsVideo));
    // The stored entries replace the scene's list and are not merged with it: a network with no
    // stored keys drops out.
    EXPECT_FALSE(Ads().IsUsingNetwork(N::ADMOB_VIDEO_REWARDED));
    // Pins the key format, because the online document names its entries by the same keys.
    EXPECT_EQ(AdInterstitial::GetTierKey(N::IAD, LOCATION::FreeTicketsVideo), "IAD-FreeTicketsVideo-Tier");
}

class MediationDocumentTest : public OnlineTest {};

TEST_F(MediationDocumentTest, ASoundDocumentIsStoredAndABadOneChangesNothing) {
    // Written out in full instead of built with GetTierKey, so that a change of the key format
    // shows up here.
    const std::string tier = "VUNGLE_INCENTIVIZED-FreeTicketsVideo-Tier";
    const std::string priority = "VUNGLE_INCENTIVIZED-FreeTicketsVideo-Priority";
    const std::string good = Document(R"({"VUNGLE_INCENTIVIZED-FreeTicketsVideo-Tier": 1,
        "VUNGLE_INCENTIVIZED-FreeTicketsVideo-Priority": 2.5, "FreeTicketsVideoReward": 50})");
    struct Case {
        const char* name;
        std::string body;
        // Expected preferences after the download: -1 means the key is not stored, and 20 is the
        // reward when the document does not set one. Fractions are rounded, so the priority 2.5 is
        // stored as 2. In the row with null, the tier stays stored as 1 while the priority and the
        // reward are not taken.
        int tier, priority, reward;
    } cases[] = {
        {"sound document", good, 1, 2, 50},
        {"check text in upper case", good.substr(0, good.find('\n') + 1) + [&] {
             // Changes only what follows the first newline, the check text. The payload line stays
             // intact, so the refusal comes from the case of the check text alone.
             std::string s = good.substr(good.find('\n') + 1);
             for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
             return s;
         }(), -1, -1, 20},
        {"a value that is not a number stops the rest",
         Document(R"({"VUNGLE_INCENTIVIZED-FreeTicketsVideo-Tier": 1, "VUNGLE_INCENTIVIZED-FreeTicketsVideo-Priority": null,
                      "FreeTicketsVideoReward": 50})"), 1, -1, 20},
        {"a negative reward is not stored", Document(R"({"FreeTicketsVideoReward": -40})"), -1, -1, 20},
        {"a flood of tickets is not stored", Document(R"({"FreeTicketsVideoReward": 100000000})"), -1, -1, 20},
        {"500", good, -1, -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines from the previous row would otherwise satisfy the wait below at once.
        log.clear();
        // Served before Boot, because the start-up fetches the document. The status hangs on the
        // row's name: a row renamed from "500" would be served with 200.
        server.Serve(DocumentPath("mediation.txt"), c.body, std::string(c.name) == "500" ? 500 : 200);
        Boot(engine::RuntimePlatform::Android);
        ASSERT_TRUE(StepUntilLogged("Mediation document"));
        EXPECT_EQ(Prefs::GetInt(tier, -1), c.tier);
        EXPECT_EQ(Prefs::GetInt(priority, -1), c.priority);
        EXPECT_EQ(Prefs::GetInt(AdInterstitial::FREE_TICKETS_VIDEO_REWARD_KEY), c.reward);
        // The start-up scene's mediation is in force; what the document says is kept for later.
        EXPECT_TRUE(AdInterstitial::instance->IsUsingNetwork(N::ADMOB_VIDEO_REWARDED));
        // Ends this game before the next Boot, which would otherwise build the new world while the
        // old one still exists.
        game.reset();
    }
}

}  // namespace
}  // namespace pellark::test
