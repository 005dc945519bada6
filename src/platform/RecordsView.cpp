/*
 * Turns the stored records into lines of text and shows them in a window. Rows reads the boards
 * and unlocks through LocalRecords and builds the sections in display order. Show takes those
 * rows, puts the kept best game above them when there is one, adds the buttons and opens the
 * window. Nothing is cached here, so the records are read afresh on each call.
 */
#include "platform/RecordsView.h"

#include <cstdlib>

#include "platform/LocalRecords.h"

namespace platform {
namespace {
using Row = InGameWindow::Row;

Row Heading(std::string left, std::string right = {}) { return {std::move(left), std::move(right), Row::Style::Heading}; }

// A board with no best entry shows a dash, which keeps it apart from a best of 0.
std::string BestOf(LocalRecords& records, const std::string& board) {
    auto best = records.Best(board);
    return best ? RecordsView::Grouped(*best) : "-";
}
}  // namespace

std::string RecordsView::Grouped(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    // Works from the right so that positions further left stay valid: 1234567 gets its commas at
    // 4, then at 1. Stopping above 0 keeps 123 from becoming ,123.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

std::vector<Row> RecordsView::Rows(LocalRecords& records, const RecordsCatalogue& c) {
    std::vector<Row> rows;
    rows.push_back(Heading("High scores"));
    std::vector<LocalRecords::Entry> top = records.Top(c.highScore, kTopScores);
    if (top.empty()) rows.push_back({"No scores yet", ""});
    for (size_t i = 0; i < top.size(); ++i)
        rows.push_back({std::to_string(i + 1) + ".  " + Grouped(top[i].value), top[i].date});

    // The game's tickets are counted before the end of a game multiplies them by 4, which is why these
    // numbers are a quarter of what the ticket bar gained.
    rows.push_back(Heading("Leaderboards"));
    rows.push_back({"Games played", BestOf(records, c.games)});
    rows.push_back({"Most tickets in one game", BestOf(records, c.tickets)});
    rows.push_back({"Tickets before the ×4 of a game", "", Row::Style::Note});

    rows.push_back(Heading("All games together"));
    rows.push_back({"Points scored", BestOf(records, c.lifetimeScore)});
    rows.push_back({"Tickets won", BestOf(records, c.lifetimeTickets)});
    rows.push_back({"Before ×4; the ticket bar shows ×4", "", Row::Style::Note});

    std::map<std::string, std::string> unlocked = records.Unlocked();
    size_t count = 0;
    // Counted by the catalogue's ids, so a stored unlock that the catalogue does not list cannot
    // push the count past the total.
    for (const auto& a : c.achievements) count += unlocked.count(a.id);
    rows.push_back(Heading("Achievements", std::to_string(count) + " of " + std::to_string(c.achievements.size())));
    bool signInNoted = false;
    for (const auto& a : c.achievements) {
        if (a.bySignIn && !signInNoted) {
            rows.push_back({"Prize sets: every set counts as", "", Row::Style::Note});
            rows.push_back({"collected, so signing in earns them", "", Row::Style::Note});
            signInNoted = true;
        }
        const bool done = unlocked.count(a.id) > 0;
        rows.push_back({a.title, done ? "Unlocked" : "Locked", done ? Row::Style::Achieved : Row::Style::Locked});
    }
    return rows;
}

void RecordsView::Show(LocalRecords& records, const RecordsCatalogue& catalogue) {
    InGameWindow::Content w;
    w.name = "RecordsWindow";
    w.title = "Records";
    w.rows = Rows(records, catalogue);
    // The hook may be unset, and calling an empty std::function would throw.
    std::optional<BestGame> best = bestGame ? bestGame() : std::nullopt;
    if (best) {
        w.rows.insert(w.rows.begin(), {"Best game", Grouped(best->score)});
        w.buttons.push_back({"Watch best game", best->watch});
    }
    w.buttons.push_back({"Close", nullptr, !best});
    // Taken after Close is added, so it is the last index: 1 with the watch button, 0 without.
    w.backButton = static_cast<int>(w.buttons.size()) - 1;
    InGameWindow::Open(w);
}

}  // namespace platform
