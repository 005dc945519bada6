#pragma once
#include <string>

namespace platform {

// A message from the native side: a method called by name on a scene object, with at most one string.
struct NativeMessage {
    // The two objects the native side addresses.
    static constexpr const char* NATIVE_HANDLER = "NativeHandler";
    static constexpr const char* GAME_ENGINE = "GameEngine";

    // To "NativeHandler", without argument.
    static constexpr const char* FACEBOOK_LOGIN = "FacebookLogin";
    static constexpr const char* FACEBOOK_LOGOUT = "FacebookLogout";
    static constexpr const char* FACEBOOK_POST_TO_WALL = "FacebookPostToWall";
    static constexpr const char* FACEBOOK_VISIT_FANPAGE = "FacebookVisitFanpage";
    static constexpr const char* FACEBOOK_APP_INVITE = "FacebookAppInvite";
    static constexpr const char* GOOGLE_PLAY_SIGN_IN = "GooglePlaySignIn";
    static constexpr const char* GOOGLE_PLAY_SIGN_OUT = "GooglePlaySignOut";
    static constexpr const char* GOOGLE_PLAY_SHOW_LEADERBOARDS = "GooglePlayShowLeaderboards";
    static constexpr const char* GOOGLE_PLAY_SHOW_ACHIEVEMENTS = "GooglePlayShowAchievements";
    static constexpr const char* GOOGLE_PLAY_CLOUD_LOAD = "GooglePlayCloudLoad";
    static constexpr const char* SOCIAL_AUTHENTICATE = "SocialAuthenticate";
    static constexpr const char* SOCIAL_SHOW_LEADERBOARDS = "SocialShowLeaderboards";
    static constexpr const char* SOCIAL_SHOW_ACHIEVEMENTS = "SocialShowAchievements";
    static constexpr const char* SOCIAL_ISSUE_CHALLENGE = "SocialIssueChallenge";
    static constexpr const char* TWITTER_TWEET = "TwitterTweet";
    static constexpr const char* ANALYTICS_TWEET = "AnalyticsTweet";
    // The answer of the reward message box.
    static constexpr const char* VIDEO_REWARD = "VideoReward";

    // To "GameEngine": the quit dialog's answer, and the Play Games sign-in result ("true" / "false").
    static constexpr const char* CLOSE_APPLICATION = "CloseApplication";
    static constexpr const char* ON_GOOGLE_PLAY_SIGNED_IN = "OnGooglePlaySignedIn";

    std::string object;
    std::string method;
    std::string argument;
};

}  // namespace platform
