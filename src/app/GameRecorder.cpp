#include "app/GameRecorder.h"

#include "app/GameStateManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace pellark {

void GameRecorder::Begin() {
    record_ = GameRecord{};
    if (describe_) describe_(record_);
    // A seed of its own, drawn from the stream it replaces, so the game can be seeded the same again.
    record_.seed = engine::Random::Bits();
    engine::Random::Seed(record_.seed);
    record_.clock = world_.clock();
    recording_ = true;
    frame_ = -1;
}

float GameRecorder::FrameTime(float measured) {
    auto& scenes = world_.scenes();
    // A table about to be built starts a record, also over one that was left without an end.
    if (scenes.IsLoadPending(TABLE_SCENE)) Begin();
    else if (recording_ && !scenes.IsLoaded(TABLE_SCENE)) recording_ = false;
    if (recording_) ++frame_;
    frameTime_ = measured;
    startScale_ = engine::Time::timeScale();
    return measured;
}

void GameRecorder::InputRead() {
    if (!recording_) return;
    // A game left standing longer than any record may be is not kept: its record would be refused.
    if (frame_ >= GameRecord::kMaxFrames) {
        recording_ = false;
        record_ = GameRecord{};
        return;
    }
    record_.AddFrame({1, frameTime_, startScale_, static_cast<int>(GameStateManager::GetGameState()),
                      engine::Time::timeScale(), engine::Time::fixedDeltaTime()});
}

void GameRecorder::MoveMade(GameMove move) {
    if (!recording_) return;
    move.frame = frame_;
    record_.moves.push_back(move);
}

std::optional<GameRecord> GameRecorder::Finish(int score) {
    if (!recording_) return std::nullopt;
    recording_ = false;
    record_.score = score;
    return std::move(record_);
}

}  // namespace pellark
