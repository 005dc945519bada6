/*
 * Answers leaderboard and achievement calls from a shared LocalRecords. Records are read or
 * written at once, inside the call; just the outcome travels through the ServiceCallbacks queue,
 * so `done` runs when NativeMessagePump next drains it.
 */
#include "platform/LocalGameCenter.h"

#include "platform/ServiceCallbacks.h"

namespace platform {
namespace {
// `ok` is already decided here, and an empty `done` posts nothing.
void Later(std::function<void(bool)> done, bool ok) {
    if (done) ServiceCallbacks::Main().Post([done = std::move(done), ok] { done(ok); });
}
}  // namespace

LocalGameCenter::LocalGameCenter(std::shared_ptr<LocalRecords> records, RecordsCatalogue catalogue)
    : records_(std::move(records)), catalogue_(std::move(catalogue)) {}

void LocalGameCenter::Authenticate(Done done) { Later(std::move(done), true); }

void LocalGameCenter::ReportScore(const std::string& leaderboardId, int64_t value, Done done) {
    Later(std::move(done), records_->PostScore(leaderboardId, value));
}

void LocalGameCenter::ReportProgress(const std::string& achievementId, double percent, Done done) {
    // Partial progress counts as success but is not stored: 99.9 gives true without touching the
    // records, 100.0 goes on to Unlock.
    Later(std::move(done), percent < 100.0 || records_->Unlock(achievementId));
}

void LocalGameCenter::LoadUserScore(const std::string& leaderboardId, const std::string& userId,
                                    std::function<void(std::optional<int64_t>)> done) {
    // nullopt stands both for another player's id and for a board without scores.
    std::optional<int64_t> score = userId == PLAYER_ID ? records_->Best(leaderboardId) : std::nullopt;
    if (done) ServiceCallbacks::Main().Post([done = std::move(done), score] { done(score); });
}

void LocalGameCenter::ShowLeaderboardsUI() { RecordsView::Show(*records_, catalogue_); }

void LocalGameCenter::ShowAchievementsUI() { RecordsView::Show(*records_, catalogue_); }

}  // namespace platform
