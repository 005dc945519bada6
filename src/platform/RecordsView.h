#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/InGameWindow.h"

namespace platform {

class LocalRecords;

// What the local game service's records are called: the leaderboards it shows and every achievement
// with the title the player reads.
struct RecordsCatalogue {
    struct Achievement {
        std::string id, title;
        // Earned by signing in to the game service rather than by a feat of play.
        bool bySignIn = false;
    };
    std::string highScore, tickets, games;       // the Play Games leaderboards
    std::string lifetimeScore, lifetimeTickets;  // the lifetime totals the end of every game adds to
    std::vector<Achievement> achievements;
};

// The records as the player reads them: the top ten scores with their dates, the tickets and games
// leaderboards, the lifetime totals and every achievement with its state. The same lines fill the
// in-game records window and the table of `pellark --records`.
class RecordsView {
public:
    static constexpr int kTopScores = 10;

    // The kept best game the window offers to watch: its score, and what starts the replay.
    struct BestGame {
        int score = 0;
        std::function<void()> watch;
    };
    // Set by the game while it keeps one; the window asks it each time it opens.
    static inline std::function<std::optional<BestGame>()> bestGame;

    static std::vector<InGameWindow::Row> Rows(LocalRecords& records, const RecordsCatalogue& catalogue);
    // Opens the records window, scrolled to the top.
    static void Show(LocalRecords& records, const RecordsCatalogue& catalogue);
    // 1234567 as "1,234,567".
    static std::string Grouped(long long value);
};

}  // namespace platform
