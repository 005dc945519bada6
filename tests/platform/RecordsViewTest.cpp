#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "online/AchievementReports.h"
#include "online/GPGSIdsPLK.h"
#include "online/LeaderboardReports.h"
#include "platform/LocalRecords.h"
#include "platform/RecordsView.h"

namespace pellark::test {
namespace {
using Row = platform::InGameWindow::Row;

const Row* Find(const std::vector<Row>& rows, const std::string& left) {
    for (const Row& r : rows)
        if (r.left == left) return &r;
    return nullptr;
}

// What the records window reads after one game and a sign-in: each achievement as it stands, the
// prize sets under the line that says signing in earns them, and the ticket counts saying what they
// count.
TEST(RecordsView, EachAchievementShowsWhetherItIsEarnedAndTheSignInSetsSayHow) {
    TempDir dir;
    platform::LocalRecords records(dir.path() / platform::LocalRecords::FILE_NAME);
    records.Unlock(GPGSIdsPLK::achievement_first_game);
    for (const Achievement& a : AchievementReports::PrizeSets()) records.Unlock(a.playGames);
    records.PostScore(GPGSIdsPLK::leaderboard_tickets, 33);
    records.PostScore(LeaderboardReports::GameCenterId("Tickets"), 33);
    const std::vector<Row> rows = platform::RecordsView::Rows(records, AchievementReports::Catalogue());

    struct Case {
        const char* title;
        Row::Style style;
        const char* state;
    };
    for (const Case& c : {Case{"First Game", Row::Style::Achieved, "Unlocked"},
                          Case{"100th Game", Row::Style::Locked, "Locked"},
                          Case{"Perfect Bonus", Row::Style::Locked, "Locked"},
                          Case{"Bear Necessities", Row::Style::Achieved, "Unlocked"},
                          Case{"I Love Booty", Row::Style::Achieved, "Unlocked"}}) {
        const Row* r = Find(rows, c.title);
        ASSERT_NE(r, nullptr) << c.title;
        EXPECT_EQ(r->style, c.style) << c.title;
        EXPECT_EQ(r->right, c.state) << c.title;
    }
    const Row* heading = Find(rows, "Achievements");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->right, "28 of 38");

    // The sign-in line stands right before the first prize set, after the last feat of play.
    size_t note = rows.size(), firstSet = rows.size(), lastFeat = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].style == Row::Style::Note && rows[i].left.find("signing in") != std::string::npos) note = i;
        if (rows[i].left == "Bear Necessities") firstSet = i;
        if (rows[i].left == "1,000,000th Game") lastFeat = i;
    }
    ASSERT_LT(note, rows.size()) << "a line says the prize sets are earned by signing in";
    EXPECT_LT(lastFeat, note);
    EXPECT_LT(note, firstSet);

    // Both ticket counts are followed by the line that says they are counted before the game's ×4.
    for (const char* counted : {"Most tickets in one game", "Tickets won"}) {
        size_t i = 0;
        while (i < rows.size() && rows[i].left != counted) ++i;
        ASSERT_LT(i + 1, rows.size()) << counted;
        EXPECT_EQ(rows[i].right, "33") << counted;
        EXPECT_EQ(rows[i + 1].style, Row::Style::Note) << counted;
        EXPECT_NE(rows[i + 1].left.find("×4"), std::string::npos) << counted;
    }
}

}  // namespace
}  // namespace pellark::test
