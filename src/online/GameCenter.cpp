/*
 * Forwards sign-in, scores, achievements and the service's own screens to the platform's game
 * service. Service() chooses by platform and Authenticated() adds the sign-in check, so an
 * operation that gets null from them simply does nothing. Init starts the authentication that the
 * reports and screens depend on, so it has to come before them.
 */
#include "online/GameCenter.h"

#include "engine/core/Application.h"
#include "platform/GameCenterService.h"
#include "platform/NativeSide.h"

namespace pellark {
namespace {
bool OnIos() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

platform::GameCenterService* Service() {
    if (!OnIos() && engine::Application::platform() != engine::RuntimePlatform::LinuxPlayer) return nullptr;
    return platform::GameCenterService::Current();
}

// Null stands for a wrong platform, no current service or a player not signed in, so callers need
// just one test.
platform::GameCenterService* Authenticated() {
    platform::GameCenterService* s = Service();
    return s && s->IsAuthenticated() ? s : nullptr;
}
}  // namespace

void GameCenter::Init() {
    if (platform::GameCenterService* s = Service()) s->Authenticate(nullptr);
}

// Starts no new sign-in and ignores its argument; it only shows the alert.
void GameCenter::SignIn(bool) {
    if (OnIos()) platform::NativeSide::Active().ShowAlert(ALERT_TITLE, ALERT_BODY);
}

bool GameCenter::IsAuthenticated() { return Authenticated() != nullptr; }

void GameCenter::SubmitScore(const std::string& leaderboardId, int64_t val, std::function<void(bool)> callback) {
    if (platform::GameCenterService* s = Authenticated()) s->ReportScore(leaderboardId, val, std::move(callback));
}

void GameCenter::SubmitAchievement(const std::string& id) {
    if (!OnIos()) return;
    // Progress is a percentage, so 100.0 completes the achievement at once.
    if (platform::GameCenterService* s = Authenticated()) s->ReportProgress(id, 100.0, nullptr);
}

void GameCenter::LoadLocalPlayerScore(const std::string& leaderboardId,
                                      std::function<void(std::optional<int64_t>)> callback) {
    if (platform::GameCenterService* s = Authenticated())
        s->LoadUserScore(leaderboardId, s->LocalPlayerId(), std::move(callback));
}

void GameCenter::ShowLeaderboards() {
    if (platform::GameCenterService* s = Authenticated()) s->ShowLeaderboardsUI();
}

void GameCenter::ShowAchievements() {
    if (platform::GameCenterService* s = Authenticated()) s->ShowAchievementsUI();
}

}  // namespace pellark
