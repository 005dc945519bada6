#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestWorld.h"
#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <limits>

using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Prefs::Open(dir.path() / "prefs.sqlite")); }
    void TearDown() override { Prefs::Close(); }
    pellark::test::TempDir dir;
};

TEST_F(PrefsTest, TypedEntriesWithDefaults) {
    Prefs::SetInt("i", -42);
    Prefs::SetFloat("f", 0.5f);
    Prefs::SetString("s", "Zebra");
    EXPECT_EQ(Prefs::GetInt("i"), -42);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(Prefs::GetString("s"), "Zebra");
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetString("missing", "x"), "x");
    // Another type under the same key reads as the default, as the engine's preferences always have.
    EXPECT_EQ(Prefs::GetInt("s", 3), 3);
    EXPECT_TRUE(Prefs::HasKey("f"));
    Prefs::DeleteKey("f");
    EXPECT_FALSE(Prefs::HasKey("f"));
    Prefs::SetString("quote", "it's \"fine\"; DROP TABLE prefs");
    EXPECT_EQ(Prefs::GetString("quote"), "it's \"fine\"; DROP TABLE prefs");
    EXPECT_TRUE(Prefs::HasKey("i"));
}

TEST_F(PrefsTest, AWriteSurvivesTheProcessBeingKilled) {
    Prefs::Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs::Open(dir.path() / "prefs.sqlite");
        Prefs::SetInt("GameStarts", 5);
        Prefs::SetString("BallTexture", "Zebra");
        raise(SIGKILL);  // no close, no flush: as if the player's phone killed the game
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(Prefs::Open(dir.path() / "prefs.sqlite"));
    EXPECT_EQ(Prefs::GetInt("GameStarts"), 5);
    EXPECT_EQ(Prefs::GetString("BallTexture"), "Zebra");
}

TEST(PrefsFallback, AnUnopenableFileKeepsValuesInMemory) {
    EXPECT_FALSE(Prefs::Open("/proc/definitely/not/writable/prefs.sqlite"));
    Prefs::SetInt("k", 1);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    Prefs::Close();
}

// The store is a file the player can edit by hand: numbers written there past what the game's types
// hold read as the nearest value that fits (a float that is not finite as the default), never as
// whatever a narrowing cast makes of them.
TEST_F(PrefsTest, NumbersEditedPastTheirTypeReadClamped) {
    Prefs::SetInt("seed", 1);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite").c_str(), &raw), SQLITE_OK);
    const char* rows =
        "INSERT OR REPLACE INTO prefs VALUES ('big', 1, 99999999999);"
        "INSERT OR REPLACE INTO prefs VALUES ('small', 1, -99999999999);"
        "INSERT OR REPLACE INTO prefs VALUES ('huge', 2, 1e300);"
        "INSERT OR REPLACE INTO prefs VALUES ('tiny', 2, -1e300);"
        "INSERT OR REPLACE INTO prefs VALUES ('inf', 2, 9e999);";
    ASSERT_EQ(sqlite3_exec(raw, rows, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ(Prefs::GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("small"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(Prefs::GetFloat("tiny"), -std::numeric_limits<float>::max());
    EXPECT_EQ(Prefs::GetFloat("inf", 0.5f), 0.5f);
}
