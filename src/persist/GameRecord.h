#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameDriver.h"
#include "engine/core/Math.h"

namespace pellark {

// A move of the player as the table took it, on the frame it was made on (counted from the frame the
// table was built in).
struct GameMove {
    enum class Kind { Aim, Throw, Push, Tilt };
    Kind kind = Kind::Aim;
    long frame = 0;
    float start = 0;     // Aim, Throw: the ball's start across the lane
    float sideways = 0;  // Throw: sideways travel
    float strength = 0;  // Throw
    float tilt = 0;      // Throw: the tilt when it was thrown; Tilt: the new tilt
    engine::Vec3 push;   // Push: the force on the ball on the ramp

    bool operator==(const GameMove&) const = default;
};

// Frames in a row that ran alike: their length, the game speed they began with, and the game state,
// game speed and physics step they had once their input was read (a pause pressed on the screen
// changes these before the physics runs).
struct FrameRun {
    long count = 0;
    float frameTime = 0;
    float startScale = 1;
    int state = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.01f;

    bool SameFrame(const FrameRun& o) const {
        return frameTime == o.frameTime && startScale == o.startScale && state == o.state && timeScale == o.timeScale &&
               fixedDeltaTime == o.fixedDeltaTime;
    }
    bool operator==(const FrameRun&) const = default;
};

// Everything that decides one game, so it can be played again: the version and table it was played
// on, the ball, the seed and clock it started from, every frame's length and every move, and the
// score it ended on. Kept as text with a seal (an MD5 over the text and a salt), so an edited record
// is refused rather than played as if it were the game.
struct GameRecord {
    static constexpr const char* kHeader = "pellark game record 1";
    // Far beyond any game; a longer file is not read.
    static constexpr size_t kMaxBytes = 16u << 20;
    // What a game can produce; a record outside these bounds is refused, as a made-up one could play
    // for hours or drive the table with values no game has.
    static constexpr long kMaxFrames = 720000;           // two hours at a hundred frames a second
    static constexpr float kMaxFrameTime = 0.1f;         // the longest frame the game is told about, s
    static constexpr float kMaxTimeScale = 1;            // game speed: 0 (stopped) to full speed
    static constexpr float kMaxFixedDeltaTime = 0.01f;   // the physics step at full speed, s
    static constexpr int kMaxState = 6;                  // the game states of a table: LOAD to GAME_OVER_REWARD
    static constexpr int kMaxScore = 100000000;
    static constexpr float kMaxMoveValue = 10000;        // far beyond any start, throw, push or tilt

    std::string version;
    std::string table;
    std::string tableFingerprint;
    std::string ball;
    uint64_t seed = 0;
    engine::FrameClock clock;
    int score = 0;
    std::vector<FrameRun> frames;
    std::vector<GameMove> moves;

    long FrameCount() const;
    void AddFrame(const FrameRun& frame);

    // The bounds above, for a record about to be kept; none when it is within them.
    std::optional<std::string> OutOfBounds() const;

    std::string Write(std::string_view salt) const;
    // None, with the line and the reason in `why`, when the text is not a whole record or its seal
    // does not match.
    static std::optional<GameRecord> Parse(std::string_view text, std::string_view salt, std::string& why);

    // Written atomically; false with the reason in `why`.
    bool Save(const std::filesystem::path& file, std::string_view salt, std::string& why) const;
    static std::optional<GameRecord> Load(const std::filesystem::path& file, std::string_view salt, std::string& why);

    bool operator==(const GameRecord&) const;
};

}  // namespace pellark
