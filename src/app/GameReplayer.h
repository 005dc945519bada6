#pragma once
#include <vector>

#include "engine/core/FrameDriver.h"
#include "persist/GameRecord.h"

namespace engine {
class World;
}

namespace pellark {

// Plays a recorded game again: once the table scene is about to be built it seeds the game stream and
// sets the clock as they were, then gives every frame its recorded length and, once the frame's input
// is read, its recorded game state, speed and physics step. The table takes each frame's moves.
class GameReplayer : public engine::FrameDriver {
public:
    GameReplayer(engine::World& world, GameRecord record) : world_(world), record_(std::move(record)) {}

    float FrameTime(float measured) override;
    void InputRead() override;
    bool NothingToShow() const override;

    const GameRecord& record() const { return record_; }
    // The table has been built and the recorded frames are running (or have run out).
    bool started() const { return started_; }
    long frame() const { return frame_; }
    // Frames run beyond the last recorded one: the game did not end where it did when it was played.
    long framesPastEnd() const { return started_ ? frame_ + 1 - total_ : 0; }
    // The moves of the frame under way, each given once.
    std::vector<GameMove> TakeMoves();

private:
    // Steps (run, inRun) to the frame after it; false when it is the last recorded one.
    bool Next(size_t& run, long& inRun) const;

    engine::World& world_;
    GameRecord record_;
    bool started_ = false;
    long frame_ = -1;
    long total_ = 0;
    size_t run_ = 0;
    long inRun_ = 0;
    size_t nextMove_ = 0;
};

}  // namespace pellark
