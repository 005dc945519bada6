#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "persist/GameRecord.h"

namespace pellark {

class GameRecorder;
class GameReplayer;

// The replay of the best game, on "GameEngine": every game on the table is recorded; a finished game
// that beats the kept one becomes the best game, written atomically to the data folder; a record is
// watched by playing the table again from it. A replay changes none of the player's progress, and
// pausing it leaves it.
class Replays : public engine::Component {
public:
    static constexpr const char* BEST_GAME_FILE = "best-game.txt";
    // How long a replay may run past its last recorded frame waiting for its end.
    static constexpr long kGraceFrames = 600;

    struct Result {
        int score = 0;     // what the replay ended on
        int recorded = 0;  // what the game scored when it was played
        bool ended = false;    // the replay reached the game's end
        bool stopped = false;  // the player left it
        bool matches() const { return ended && score == recorded; }
    };

    static inline Replays* instance = nullptr;
    static inline engine::Notification<> ReplayEnded;

    // A replay is loading or running on the table.
    bool Replaying() const { return replayer_ != nullptr; }
    // The record being watched; null when none is.
    const GameRecord* Watching() const;
    // The same for the game's keeper of replays, when there is one.
    static bool Running() { return instance && instance->Replaying(); }
    static const GameRecord* Watched() { return instance ? instance->Watching() : nullptr; }
    // The frame of the game on the table, counted from the one the table was built in.
    long Frame() const;
    void MoveMade(const GameMove& move);
    // While watching: the moves of the frame under way, each given once.
    std::vector<GameMove> TakeMoves();

    // The table's game ended on `score`. True when it was a replay: then nothing of the player's may
    // change, and the replay's end is shown instead of the game-over screen.
    bool GameEnded(int score);
    // The game that just ended is the kept best game.
    bool KeptThisGame() const { return keptThisGame_; }
    const Result& lastResult() const { return result_; }

    static std::filesystem::path BestGamePath();
    // The kept best game when there is one that reads back whole; `why` says what was wrong otherwise.
    std::optional<GameRecord> BestGame(std::string& why) const;
    // What a record must match to be played here: this version, this table, and a ball and table
    // theme of the catalogue (or none, which dresses the table as a choice that does not read does).
    bool CanPlay(const GameRecord& record, std::string& why) const;
    // The catalogue's balls and table themes; the catalogue, which sits above this layer, names them
    // when it is built.
    static void SetCatalogue(std::vector<std::string> balls, std::vector<std::string> tables);
    // Starts loading the table to play `record`; false with the reason when it cannot be played.
    bool Watch(GameRecord record, std::string& why);
    // The same for the kept best game; a refusal is shown to the player.
    bool WatchBest();
    // The player leaves the replay for the main menu.
    void StopWatching();

    // The fingerprint of the table the game plays on: its scene and its ball.
    static std::string TableFingerprint();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Describe(GameRecord& record) const;
    void KeepIfBest(GameRecord record);
    void EndReplay(const Result& result);
    void LeaveTable();

    static inline std::vector<std::string> catalogueBalls_, catalogueTables_;
    std::unique_ptr<GameRecorder> recorder_;
    std::unique_ptr<GameReplayer> replayer_;
    bool keptThisGame_ = false;
    Result result_;
};

}  // namespace pellark
