#pragma once
#include <functional>
#include <optional>

#include "engine/core/FrameDriver.h"
#include "persist/GameRecord.h"

namespace engine {
class World;
}

namespace pellark {

// Records the game on the table as it is played: from the frame the table scene is built in, every
// frame's length with the game state, speed and physics step once its input was read, and every
// move the table reports. The game stream is reseeded when a table is built, so the seed is known.
class GameRecorder : public engine::FrameDriver {
public:
    static constexpr const char* TABLE_SCENE = "Game";

    // `describe` fills in a new record's heading: version, table and ball.
    GameRecorder(engine::World& world, std::function<void(GameRecord&)> describe)
        : world_(world), describe_(std::move(describe)) {}

    float FrameTime(float measured) override;
    void InputRead() override;

    bool recording() const { return recording_; }
    // The frame under way, counted from the one the table was built in.
    long frame() const { return frame_; }
    void MoveMade(GameMove move);
    // The table's game ended on `score`: its record, complete. None when nothing was being recorded.
    std::optional<GameRecord> Finish(int score);

private:
    void Begin();

    engine::World& world_;
    std::function<void(GameRecord&)> describe_;
    GameRecord record_;
    bool recording_ = false;
    long frame_ = -1;
    float frameTime_ = 0;
    float startScale_ = 1;
};

}  // namespace pellark
