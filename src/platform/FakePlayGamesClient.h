#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/HeldCompletions.h"
#include "platform/PlayGamesClient.h"

namespace platform {

// A Play Games client for tests: records every call as text ("score id 123", "unlock id", "open
// snapshot", ...) and holds every completion until the test releases it, in whatever order it likes.
// Saved games live in `slots`.
class FakePlayGamesClient : public PlayGamesClient, public HeldCompletions {
public:
    bool authenticated = false;
    // What an interactive or silent sign-in answers when released.
    bool signInSucceeds = true;
    SavedGameStatus openStatus = SavedGameStatus::Success;
    SavedGameStatus readStatus = SavedGameStatus::Success;
    std::map<std::string, std::string> slots;
    std::vector<std::string> calls;
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    void Initialize(bool savedGames) override { calls.push_back(savedGames ? "init saved-games" : "init"); }
    void Authenticate(bool silent, Done done) override {
        calls.push_back(silent ? "sign-in silent" : "sign-in");
        pending.push_back([this, done] {
            authenticated = signInSucceeds;
            if (done) done(signInSucceeds);
        });
    }
    bool IsAuthenticated() override { return authenticated; }
    void SignOut() override {
        calls.push_back("sign-out");
        authenticated = false;
    }
    void ShowPopupsAtTop() override { calls.push_back("popups top"); }
    void ShowLeaderboardsUI() override { calls.push_back("show leaderboards"); }
    void ShowLeaderboardUI(const std::string& id) override { calls.push_back("show leaderboard " + id); }
    void ShowAchievementsUI() override { calls.push_back("show achievements"); }
    void ReportScore(const std::string& id, int64_t score, Done done) override {
        calls.push_back("score " + id + " " + std::to_string(score));
        pending.push_back([done] { if (done) done(true); });
    }
    void ReportProgress(const std::string& id, double percent, Done done) override {
        calls.push_back(percent >= 100.0 ? "unlock " + id : "progress " + id);
        pending.push_back([done] { if (done) done(true); });
    }
    void OpenSavedGame(const std::string& name, Opened done) override {
        calls.push_back("open " + name);
        pending.push_back([this, name, done] { done(openStatus, SavedGame{name}); });
    }
    void ReadSavedGame(const SavedGame& game, Read done) override {
        calls.push_back("read " + game.name);
        // The data is taken when the service answers, as a slow network read would.
        pending.push_back([this, name = game.name, done] { done(readStatus, slots[name]); });
    }
    void CommitSavedGame(const SavedGame& game, const std::string& bytes, Committed done) override {
        calls.push_back("commit " + game.name);
        slots[game.name] = bytes;
        pending.push_back([done] { if (done) done(SavedGameStatus::Success); });
    }
};

}  // namespace platform
