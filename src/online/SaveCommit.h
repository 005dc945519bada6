#pragma once
#include <string>

namespace pellark {

// The one way the player's record is saved, in its steps: the record takes in what the iOS key-value
// cloud knows more of (games played, the high score), the save file is written from it, and then, as
// a step of its own, the record's copy goes to the cloud save slot (which merges first if it may hold
// a newer one). The copy goes even when the file could not be written, so the progress is kept there.
class SaveCommit {
public:
    // The key-value cloud's names of the two totals.
    struct CloudKeys {
        std::string gamesPlayed = "GamesPlayed";
        std::string highScore = "HighScore";
    };
    // Whether the file was written.
    static bool Commit(const CloudKeys& keys);
    static void CopyToCloud();
};

}  // namespace pellark
