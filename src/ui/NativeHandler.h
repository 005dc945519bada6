#pragma once
#include <string>

#include "engine/core/Component.h"

namespace pellark {

class GameFlow;

// The receiver of the native side's messages on the object "NativeHandler" of the start-up scene; it
// lives for the whole run. The native side calls its operations by name, with no argument or one
// string; the game's own code calls some of them directly.
class NativeHandler : public engine::Component {
public:
    static NativeHandler* instance() { return _instance; }

    GameFlow* gameFlow = nullptr;

    void VideoRewardPopup();
    void VideoReward();
    void FacebookLogin();
    void FacebookLogout();
    void FacebookPostToWall();
    void FacebookVisitFanpage();
    void FacebookAppInvite();
    void GooglePlaySignIn();
    void GooglePlaySignOut();
    void GooglePlayShowLeaderboards();
    void GooglePlayShowAchievements();
    void GooglePlayCloudLoad();
    void CloudLoad(const std::string& data);
    void SocialAuthenticate();
    void SocialShowLeaderboards();
    void SocialShowAchievements();
    void SocialIssueChallenge();
    void TwitterTweet();
    void AnalyticsTweet();

    // The link a shared score points to.
    static std::string ScoreShareLink(int score);

    void Awake() override;
    void OnDestroy() override;

private:
    void PlaySelectSfx();
    static inline NativeHandler* _instance = nullptr;
};

}  // namespace pellark
