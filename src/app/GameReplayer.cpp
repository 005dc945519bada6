/*
 * Stands in for the measured clock while a recorded game runs again. FrameTime waits until the
 * table scene is pending, restores seed and clock, then steps through the record one frame at a
 * time; InputRead imposes the state and speeds of that same frame, so FrameTime has to run first.
 * Both share the position in run_ and inRun_, while frame_ goes on counting past the record's end.
 */
#include "app/GameReplayer.h"

#include "app/GameRecorder.h"
#include "app/GameStateManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace pellark {

static_assert(GameRecord::kMaxState == static_cast<int>(GAME_STATE::GAME_OVER_REWARD),
              "a record holds the game states a table plays in");

bool GameReplayer::Next(size_t& run, long& inRun) const {
    // With runs of 3 and 2 frames, (0, 2) is followed by (1, 0), and (1, 1) is the last.
    if (inRun + 1 < record_.frames[run].count) {
        ++inRun;
    } else if (run + 1 < record_.frames.size()) {
        ++run;
        inRun = 0;
    } else {
        return false;
    }
    return true;
}

float GameReplayer::FrameTime(float measured) {
    if (!started_) {
        if (!world_.scenes().IsLoadPending(GameRecorder::TABLE_SCENE)) return measured;
        started_ = true;
        total_ = record_.FrameCount();
        engine::Random::Seed(record_.seed);
        world_.SetClock(record_.clock);
    } else if (!Next(run_, inRun_)) {
        // Past the record: the clock takes over again.
        ++frame_;
        return measured;
    }
    ++frame_;
    engine::Time::SetTimeScale(record_.frames[run_].startScale);
    return record_.frames[run_].frameTime;
}

void GameReplayer::InputRead() {
    if (!started_ || framesPastEnd() > 0) return;
    const FrameRun& f = record_.frames[run_];
    auto state = static_cast<GAME_STATE>(f.state);
    if (GameStateManager::GetGameState() != state) GameStateManager::SetGameState(state);
    engine::Time::SetTimeScale(f.timeScale);
    engine::Time::SetFixedDeltaTime(f.fixedDeltaTime);
}

// Looks one frame ahead on copies of the position, so asking does not advance the replay.
bool GameReplayer::NothingToShow() const {
    size_t run = run_;
    long inRun = inRun_;
    if (!started_ || !Next(run, inRun)) return false;
    const FrameRun& next = record_.frames[run];
    return next.startScale == 0 && next.timeScale == 0 && next.state == static_cast<int>(GAME_STATE::PAUSE);
}

std::vector<GameMove> GameReplayer::TakeMoves() {
    std::vector<GameMove> out;
    // Relies on moves standing in rising frame order; those of an earlier frame not yet taken are
    // handed over too.
    while (nextMove_ < record_.moves.size() && record_.moves[nextMove_].frame <= frame_)
        out.push_back(record_.moves[nextMove_++]);
    return out;
}

}  // namespace pellark

