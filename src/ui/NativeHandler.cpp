/*
 * Receives named messages from the native side and turns them into calls on the Facebook, Google
 * Play, Game Center, Twitter, ad and cloud services. Awake ties each message name to a method and
 * subscribes to two sign-in events that lead to score and achievement reports; OnDestroy ends
 * those subscriptions. Handlers for a player's press request the select sound before anything
 * else, so it is requested even when the action is then refused. Several of them change what they
 * do with the game-over state.
 */
#include "ui/NativeHandler.h"

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "online/AdInterstitial.h"
#include "online/Analytics.h"
#include "online/CloudSave.h"
#include "online/FacebookHandler.h"
#include "online/GPGSIdsPLK.h"
#include "online/GameCenter.h"
#include "online/GooglePlay.h"
#include "online/LeaderboardReports.h"
#include "online/NativeUtilities.h"
#include "online/Twitter.h"
#include "pellark/BuildSettings.h"
#include "platform/NativeMessage.h"
#include "play/BallManager.h"
#include "play/MainGame.h"
#include "view/NumberFormat.h"

namespace pellark {

namespace {
using NM = platform::NativeMessage;

// Read afresh at each call, since the same message can arrive during play and after it.
bool GameOver() { return GameStateManager::GetGameState() == GAME_STATE::GAME_OVER; }

}  // namespace

void NativeHandler::Awake() {
    _instance = this;
    // If the object is not found, gameFlow stays null; the select sound and the reload after a
    // cloud merge are then skipped.
    if (engine::GameObject* engineObj = engine::GameObject::Find(NM::GAME_ENGINE))
        gameFlow = engineObj->GetComponent<GameFlow>();

    // Adapts a method without parameters to the string handler that RegisterMessage takes; the
    // payload is dropped. CloudLoad needs its text and so is registered separately below.
    auto on = [this](const char* name, void (NativeHandler::*fn)()) {
        RegisterMessage(name, [this, fn](const std::string&) { (this->*fn)(); });
    };
    on("VideoRewardPopup", &NativeHandler::VideoRewardPopup);
    on(NM::VIDEO_REWARD, &NativeHandler::VideoReward);
    on(NM::FACEBOOK_LOGIN, &NativeHandler::FacebookLogin);
    on(NM::FACEBOOK_LOGOUT, &NativeHandler::FacebookLogout);
    on(NM::FACEBOOK_POST_TO_WALL, &NativeHandler::FacebookPostToWall);
    on(NM::FACEBOOK_VISIT_FANPAGE, &NativeHandler::FacebookVisitFanpage);
    on(NM::FACEBOOK_APP_INVITE, &NativeHandler::FacebookAppInvite);
    on(NM::GOOGLE_PLAY_SIGN_IN, &NativeHandler::GooglePlaySignIn);
    on(NM::GOOGLE_PLAY_SIGN_OUT, &NativeHandler::GooglePlaySignOut);
    on(NM::GOOGLE_PLAY_SHOW_LEADERBOARDS, &NativeHandler::GooglePlayShowLeaderboards);
    on(NM::GOOGLE_PLAY_SHOW_ACHIEVEMENTS, &NativeHandler::GooglePlayShowAchievements);
    on(NM::GOOGLE_PLAY_CLOUD_LOAD, &NativeHandler::GooglePlayCloudLoad);
    on(NM::SOCIAL_AUTHENTICATE, &NativeHandler::SocialAuthenticate);
    on(NM::SOCIAL_SHOW_LEADERBOARDS, &NativeHandler::SocialShowLeaderboards);
    on(NM::SOCIAL_SHOW_ACHIEVEMENTS, &NativeHandler::SocialShowAchievements);
    on(NM::SOCIAL_ISSUE_CHALLENGE, &NativeHandler::SocialIssueChallenge);
    on(NM::TWITTER_TWEET, &NativeHandler::TwitterTweet);
    on(NM::ANALYTICS_TWEET, &NativeHandler::AnalyticsTweet);
    RegisterMessage("CloudLoad", [this](const std::string& data) { CloudLoad(data); });

    // The game-service reports that need the rack and the game driver, which sit above the services.
    GooglePlay::SignedIn.Subscribe(this, 0, [](const void*, const GooglePlay::SignedInArgs& a) {
        // A sign-in that was not interactive submits nothing from here.
        if (a.interactive) BallManager::SubmitGooglePlayLeaderboards();
    });
    GameFlow::GooglePlaySignedIn.Subscribe(this, 0, [](const void*, const engine::EventArgs&) {
        // The running table is looked up when the event fires, not at subscription, because it may
        // not exist yet or may have been replaced. Without one the achievements check is skipped,
        // but the leaderboards are still submitted.
        if (GameFlow::instance && GameFlow::instance->mainGame) GameFlow::instance->mainGame->CheckInGameAchievements();
        BallManager::SubmitGooglePlayLeaderboards();
    });
}

void NativeHandler::OnDestroy() {
    if (_instance != this) return;
    _instance = nullptr;
    // The pair of this and 0 must match the one used in Awake, or the subscription would not be
    // found.
    GooglePlay::SignedIn.Unsubscribe(this, 0);
    GameFlow::GooglePlaySignedIn.Unsubscribe(this, 0);
}

void NativeHandler::PlaySelectSfx() {
    if (gameFlow) gameFlow->PlaySelectSfx();
}

void NativeHandler::VideoRewardPopup() {
    // The popup itself pays nothing. It hands the dialog the VIDEO_REWARD message, which Awake
    // ties to VideoReward, where the payment is passed on.
    NativeUtilities::ShowAlertDialog("Congratulations!",
                                     "You earned " + std::to_string(AdInterstitial::RewardAmount()) + " tickets.",
                                     NM::NATIVE_HANDLER, NM::VIDEO_REWARD, "");
}

void NativeHandler::VideoReward() {
    // Payment belongs to the AdInterstitial instance; with none alive the message is only logged.
    if (AdInterstitial::instance) AdInterstitial::instance->VideoReward();
    else engine::Log::Warning("native", "a video reward arrived with no rewarded video running; nothing paid");
}

void NativeHandler::FacebookLogin() {
    PlaySelectSfx();
    FacebookHandler::Login();
}

void NativeHandler::FacebookLogout() {
    PlaySelectSfx();
    FacebookHandler::Logout();
}

namespace {
// Percent-encodes all but the unreserved characters, so a group separator such as ",", "&", "#" or a
// no-break space stays part of the value instead of ending it or breaking the address.
std::string EscapeQueryValue(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned, since a negative value from a signed char would index outside
    // the hex table.
    for (unsigned char c : value) {
        const bool unreserved = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        // Each escaped byte becomes three characters, high half first: "," is 0x2C, so 2 and 12
        // pick "2" and "C" and give "%2C". A no-break space in UTF-8 is two bytes and becomes
        // "%C2%A0".
        if (unreserved) out += static_cast<char>(c);
        else out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return out;
}
}  // namespace

// The score is formatted first and then escaped: 12500 written as "12,500" ends the link with
// "?score=12%2C500". Whatever reads the link gets the formatted text, not a bare number.
std::string NativeHandler::ScoreShareLink(int score) {
    return std::string(build::SCORE_SHARE_URL) + "?score=" + EscapeQueryValue(FormatN0(score));
}

void NativeHandler::FacebookPostToWall() {
    PlaySelectSfx();
    // Outside game over there is no final score to share, so the press only clicks.
    if (!GameOver()) return;
    FacebookHandler::PostToWall("title", "description", ScoreShareLink(ScoreManager::GetScore()));
}

void NativeHandler::FacebookVisitFanpage() {
    PlaySelectSfx();
    FacebookHandler::VisitFanpage(build::FAN_PAGE_APP_URL, build::FAN_PAGE_URL);
}

void NativeHandler::FacebookAppInvite() {
    PlaySelectSfx();
    FacebookHandler::AppRequest("Play Pellark!");
}

void NativeHandler::GooglePlaySignIn() {
    PlaySelectSfx();
    GooglePlay::SignIn(false);
}

void NativeHandler::GooglePlaySignOut() {
    PlaySelectSfx();
    GooglePlay::SignOut();
}

void NativeHandler::GooglePlayShowLeaderboards() {
    PlaySelectSfx();
    // After a game the high-score board opens directly; at other times the list of boards does.
    if (GameOver()) GooglePlay::ShowLeaderboard(GPGSIdsPLK::leaderboard_high_score);
    else GooglePlay::ShowLeaderboards();
}

void NativeHandler::GooglePlayShowAchievements() {
    PlaySelectSfx();
    GooglePlay::ShowAchievements();
}

void NativeHandler::GooglePlayCloudLoad() { GooglePlay::LoadFromCloud(); }

void NativeHandler::CloudLoad(const std::string& data) {
    // The merge runs even when gameFlow is null. Only the TookCloud outcome calls for a reload, as
    // the game in memory would otherwise keep the data from before the merge.
    if (CloudSave::Merge(data) == CloudSave::Outcome::TookCloud && gameFlow) gameFlow->LoadGameData();
}

void NativeHandler::SocialAuthenticate() {
    PlaySelectSfx();
    // Passes on whether the game is over at the moment of the request.
    GameCenter::SignIn(GameOver());
}

// The platform's social interface answers for whichever service is the active one: Play Games where
// it is signed in, Game Center on iOS.
void NativeHandler::SocialShowLeaderboards() {
    PlaySelectSfx();
    // Signed-in Google Play wins; every other case goes to Game Center, with no check here that it
    // is signed in.
    if (GooglePlay::IsSignedIn()) GooglePlay::ShowLeaderboards();
    else GameCenter::ShowLeaderboards();
}

void NativeHandler::SocialShowAchievements() {
    PlaySelectSfx();
    if (GooglePlay::IsSignedIn()) GooglePlay::ShowAchievements();
    else GameCenter::ShowAchievements();
}

void NativeHandler::SocialIssueChallenge() {
    PlaySelectSfx();
    // The challenge carries the stored high score, not the score of the game just played. Without
    // a Game Center sign-in only the click is heard.
    if (GameCenter::IsAuthenticated())
        GameCenter::Challenge(LeaderboardReports::GameCenterId("HighScore"), ScoreManager::GetHighScore());
}

void NativeHandler::TwitterTweet() {
    PlaySelectSfx();
    Twitter::SendTwitter("", "", "");
}

// Logs the share and nothing else: no click and no tweet.
void NativeHandler::AnalyticsTweet() { Analytics::LogEventShare("Tweet", "Game Over", "Twitter"); }

}  // namespace pellark
