/*
 * Simulates the sign-in, scores and achievements of Game Center in memory. A call is recorded at
 * once, but its effect and its answer wait in the inherited `pending` list until the test releases
 * them, so tests can check the time in between and answer out of order. The held callbacks use
 * this object's fields, so it must outlive their release.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/GameCenterService.h"
#include "platform/HeldCompletions.h"

namespace platform {

// Game Center for tests: records calls as text, keeps the local player's entry per leaderboard in
// `entries`, and holds every completion until the test releases it.
class FakeGameCenterService : public GameCenterService, public HeldCompletions {
public:
    bool authenticated = true;
    std::string playerId = "G:1";
    std::map<std::string, int64_t> entries;
    std::vector<std::string> calls;

    void Authenticate(Done done) override {
        calls.push_back("authenticate");
        // `authenticated` is read on release, so a test can still change the outcome after the
        // call.
        pending.push_back([this, done] { if (done) done(authenticated); });
    }
    bool IsAuthenticated() override { return authenticated; }
    std::string LocalPlayerId() override { return playerId; }
    void ReportScore(const std::string& id, int64_t value, Done done) override {
        calls.push_back("score " + id + " " + std::to_string(value));
        pending.push_back([this, id, value, done] {
            // The entry changes on release and is simply overwritten: releasing 50 after 80 leaves
            // 50.
            entries[id] = value;
            if (done) done(true);
        });
    }
    void ReportProgress(const std::string& id, double, Done done) override {
        calls.push_back("achievement " + id);
        pending.push_back([done] { if (done) done(true); });
    }
    void LoadUserScore(const std::string& id, const std::string& userId,
                       std::function<void(std::optional<int64_t>)> done) override {
        calls.push_back("load " + id + " " + userId);
        pending.push_back([this, id, userId, done] {
            auto it = entries.find(id);
            // Another user's id or a leaderboard without an entry gives nullopt, which differs
            // from a stored score of 0.
            done(userId == playerId && it != entries.end() ? std::optional<int64_t>(it->second) : std::nullopt);
        });
    }
    void ShowLeaderboardsUI() override { calls.push_back("show leaderboards"); }
    void ShowAchievementsUI() override { calls.push_back("show achievements"); }
};

}  // namespace platform
