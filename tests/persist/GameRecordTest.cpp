/*
 * Checks the text form of a recorded game: a record written with a salt must read back bit for
 * bit, and text that was altered, malformed or out of bounds must be refused with a reason that
 * names the trouble. Sample builds the valid record that the round-trip, tampering and file tests
 * start from. Two other tests put their lines together by hand and seal them themselves, so that
 * the reader gets past the seal to the check in question. The file tests take the same record
 * through Save and Load in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "TestWorld.h"
#include "persist/GameRecord.h"
#include "persist/MD5.h"

namespace pellark::test {
namespace {

constexpr const char* kSalt = "TestSalt42";

// A small record with every kind of move and values that only survive if written bit for bit.
GameRecord Sample() {
    GameRecord r;
    r.version = "1.16.0";
    r.table = "Pirate";
    r.tableFingerprint = "0123456789abcdef0123456789abcdef";
    r.ball = "EightBall";
    // This seed is 2^64 - 59, above the largest signed 64-bit number and not exact as a double, so
    // a reader going through either type would change it.
    r.seed = 18446744073709551557ULL;
    r.clock = {0.0166667f, 0.00733333333333, 1.0f, 0.01f};
    r.score = 1230;
    // The second and third frames are alike in every value, so AddFrame joins them: four calls
    // give runs of 1, 2 and 1 frames. The first differs from them only in its state, 0 instead of
    // 4, and that is enough to keep it apart.
    r.AddFrame({1, 1.0f / 60, 1.0f, 0, 1.0f, 0.01f});
    r.AddFrame({1, 1.0f / 60, 1.0f, 4, 1.0f, 0.01f});
    r.AddFrame({1, 1.0f / 60, 1.0f, 4, 1.0f, 0.01f});
    r.AddFrame({1, 0.0171234f, 0.2f, 4, 0.15f, 0.0015f});
    GameMove aim{GameMove::Kind::Aim, 1, -0.1234567f};
    GameMove toss{GameMove::Kind::Throw, 1, -0.1234567f, 0.0781f, 0.7123457f, 0.03f};
    GameMove push{GameMove::Kind::Push, 2};
    // 1e-7 and the float nearest to one third would come back changed if they were written with a
    // fixed few decimals.
    push.push = {1e-7f, 0, 0.333333343f};
    GameMove tilt{GameMove::Kind::Tilt, 3};
    tilt.tilt = -0.045f;
    // Moves must stand in frame order and point at a frame that exists, counted from 0. Here 1, 1,
    // 2 and 3 fit the 4 frames, and two moves may share a frame.
    r.moves = {aim, toss, push, tilt};
    return r;
}

TEST(GameRecordFormat, WritesAndReadsBackEveryBit) {
    GameRecord r = Sample();
    ASSERT_EQ(r.frames.size(), 3u) << "frames that ran alike are one run";
    EXPECT_EQ(r.FrameCount(), 4);
    std::string why;
    std::optional<GameRecord> back = GameRecord::Parse(r.Write(kSalt), kSalt, why);
    ASSERT_TRUE(back) << why;
    EXPECT_TRUE(*back == r);
    EXPECT_EQ(back->Write(kSalt), r.Write(kSalt));
}

// On the table line the fingerprint comes before the name, so an empty name leaves nothing behind
// the fingerprint. The reader must neither take one for the other nor call the line incomplete.
TEST(GameRecordFormat, AnEmptyTableNameReadsBackEmpty) {
    GameRecord r = Sample();
    r.table.clear();
    r.ball.clear();
    std::string why;
    std::optional<GameRecord> back = GameRecord::Parse(r.Write(kSalt), kSalt, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->table, "");
    EXPECT_EQ(back->ball, "");
    EXPECT_EQ(back->tableFingerprint, r.tableFingerprint);
}

// Any change to a sealed record, even a single digit of a throw, and any other salt, is refused.
TEST(GameRecordFormat, AChangedRecordIsRefused) {
    std::string text = Sample().Write(kSalt);
    std::string why;
    struct Case {
        const char* name;
        std::string text;
        std::string salt;
    };
    std::string strongerThrow = text;
    size_t at = strongerThrow.find("throw 1 ");
    ASSERT_NE(at, std::string::npos);
    // Starting 12 characters on lands inside the first number of the throw; the next space ends
    // it, and the digit picked is the first non-zero one of the second number. Swapping one digit
    // for another keeps the text the same length.
    size_t digit = strongerThrow.find_first_of("123456789abcdef", strongerThrow.find(' ', at + 12) + 1);
    strongerThrow[digit] = strongerThrow[digit] == '1' ? '2' : '1';
    std::string higherScore = text;
    higherScore.replace(higherScore.find("score 1230"), 10, "score 9230");
    std::string dropped = text;
    size_t line = dropped.find("tilt 3");
    // The + 1 takes the line break along, so the text differs by the missing move alone and has no
    // blank line in its place.
    dropped.erase(line, dropped.find('\n', line) - line + 1);
    // All four must fail with the same reason: the seal covers the text and the salt together, so
    // a wrong salt looks just like an edit.
    const Case cases[] = {
        {"a throw made stronger", strongerThrow, kSalt},
        {"the score raised", higherScore, kSalt},
        {"a move taken out", dropped, kSalt},
        {"sealed with another salt", text, "OtherSalt1"},
    };
    for (const Case& c : cases) {
        why.clear();
        EXPECT_FALSE(GameRecord::Parse(c.text, c.salt, why)) << c.name;
        EXPECT_NE(why.find("changed since"), std::string::npos) << c.name << ": " << why;
    }
}

// Text that is sealed properly but is not what the game writes is refused with the line at fault.
TEST(GameRecordFormat, AMalformedRecordIsRefusedWithTheReason) {
    // Seals a body with the MD5 of the body followed by the salt, here "s", which Parse is given
    // below. Without a matching seal the text would be refused before the check that the case is
    // about.
    auto sealed = [](const std::string& body) { return body + "seal " + MD5::Md5Sum(body + "s") + "\n"; };
    const std::string head = std::string(GameRecord::kHeader) +
                             "\nversion 1.16.0\ntable abc Pirate\nball EightBall\nseed 5\n"
                             "clock 1p-6 0p+0 1p+0 1.47ae14p-7\nscore 10\n";
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    // Two of the limits in numbers: 1.4p+3 is 1.25 times 8, so ten seconds, and a run of 5 frames
    // holds frames 0 to 4, so a move at frame 5 comes too late.
    const Case cases[] = {
        {"not a record", "hello\nseal 00\n", "not a game record"},
        {"no seal", head + "run 1 1p-6 1p+0 4 1p+0 1p-7\n", "not a game record"},
        {"no frames", sealed(head), "no frames"},
        {"a heading missing", sealed(std::string(GameRecord::kHeader) + "\nversion 1\nrun 1 1p-6 1p+0 4 1p+0 1p-7\n"),
         "line is missing"},
        {"a word that is no number", sealed(head + "run 1 quick 1p+0 4 1p+0 1p-7\n"), "line 8"},
        {"a comma for a point", sealed(head + "run 1 0,0166 1p+0 4 1p+0 1p-7\n"), "line 8"},
        {"a frame of ten seconds", sealed(head + "run 1 1.4p+3 1p+0 4 1p+0 1p-7\n"), "out of range"},
        {"an unknown state", sealed(head + "run 1 1p-6 1p+0 12 1p+0 1p-7\n"), "out of range"},
        {"moves out of order", sealed(head + "run 5 1p-6 1p+0 4 1p+0 1p-7\naim 3 0p+0\naim 2 0p+0\n"), "out of order"},
        {"a move after the end", sealed(head + "run 5 1p-6 1p+0 4 1p+0 1p-7\naim 5 0p+0\n"), "after its last frame"},
        {"an unknown line", sealed(head + "run 1 1p-6 1p+0 4 1p+0 1p-7\njump 0 1\n"), "unexpected \"jump\""},
        {"a word too many", sealed(head + "run 1 1p-6 1p+0 4 1p+0 1p-7 9\n"), "not written as"},
        {"a heading twice", sealed(head + "score 20\nrun 1 1p-6 1p+0 4 1p+0 1p-7\n"), "unexpected \"score\""},
        {"not a finite number", sealed(head + "run 1 1p-6 1p+0 4 inf 1p-7\n"), "line 8"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(GameRecord::Parse(c.text, "s", why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

// A sealed record whose fields no game could have written is refused with the line and the field,
// so a made-up one can neither run for hours nor drive the table with impossible values.
TEST(GameRecordFormat, FieldsBeyondWhatAGameProducesAreRefusedWithTheLine) {
    auto sealed = [](const std::string& body) { return body + "seal " + MD5::Md5Sum(body + "s") + "\n"; };
    const std::string top = std::string(GameRecord::kHeader) + "\nversion 1.16.0\ntable abc Pirate\nball EightBall\nseed 5\n";
    const std::string clock = "clock 1p-6 0p+0 1p+0 1.47ae14p-7\n";
    const std::string head = top + clock + "score 10\n";
    const std::string run = "run 1 1p-6 1p+0 4 1p+0 1.47ae14p-7\n";
    struct Case {
        const char* name;
        std::string text;
        const char* line;
        const char* field;
    } cases[] = {
        {"two billion frames", head + "run 2000000000 1p-6 1p+0 4 1p+0 1p-7\n", "line 8", "count of frames"},
        {"a frame of a second", head + "run 1 1p+0 1p+0 4 1p+0 1p-7\n", "line 8", "frame time"},
        {"a negative frame", head + "run 1 -1p-6 1p+0 4 1p+0 1p-7\n", "line 8", "frame time"},
        {"a game speed of 2^100", head + "run 1 1p-6 1p+0 4 1p+100 1p-7\n", "line 8", "game speed"},
        {"a starting speed of 2^100", head + "run 1 1p-6 1p+100 4 1p+0 1p-7\n", "line 8", "game speed"},
        {"a reserved state", head + "run 1 1p-6 1p+0 8 1p+0 1p-7\n", "line 8", "game state 8"},
        {"the prizes, a load argument only", head + "run 1 1p-6 1p+0 7 1p+0 1p-7\n", "line 8", "game state 7"},
        {"a negative state", head + "run 1 1p-6 1p+0 -1 1p+0 1p-7\n", "line 8", "game state -1"},
        {"a physics step of a second", head + "run 1 1p-6 1p+0 4 1p+0 1p+0\n", "line 8", "physics step"},
        {"runs whose sum overflows", head + "run 720000 1p-6 1p+0 4 1p+0 1p-7\nrun 9223372036854775807 1p-6 1p+0 5 1p+0 1p-7\n",
         "line 9", "count of frames"},
        {"runs longer than a game together", head + "run 720000 1p-6 1p+0 4 1p+0 1p-7\nrun 1 1p-6 1p+0 5 1p+0 1p-7\n",
         "line 9", "longer than"},
        {"a clock 2^100 fast", top + "clock 1p-6 0p+0 1p+100 1.47ae14p-7\nscore 10\n" + run, "line 6", "clock"},
        {"a negative score", top + clock + "score -5\n" + run, "line 7", "score"},
        {"a throw of 2^100", head + run + "throw 0 0p+0 0p+0 1p+100 0p+0\n", "line 9", "throw"},
        {"a push of 2^100", head + run + "push 0 0p+0 1p+100 0p+0\n", "line 9", "push"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(GameRecord::Parse(sealed(c.text), "s", why));
        EXPECT_NE(why.find(c.line), std::string::npos) << why;
        EXPECT_NE(why.find(c.field), std::string::npos) << why;
    }
    // The bounds must not be too tight either: 719999 + 1 is exactly 720000 frames, and the last
    // run has zero for its frame time, speeds and physics step.
    std::string why;
    EXPECT_TRUE(GameRecord::Parse(sealed(head + "run 719999 1p-6 1p+0 4 1p+0 1.47ae14p-7\nrun 1 0p+0 0p+0 2 0p+0 0p+0\n"), "s", why))
        << "a game as long as a game may be, ending paused: " << why;
}

// What the reader would refuse is never kept.
TEST(GameRecordFile, ARecordBeyondTheBoundsIsNotWritten) {
    TempDir dir;
    GameRecord r = Sample();
    // A second is longer than a frame may last, so Save has to apply the reader's bounds and fail
    // without leaving a file at the path.
    r.frames.back().frameTime = 1.0f;
    std::string why;
    EXPECT_FALSE(r.Save(dir.path() / "best-game.txt", kSalt, why));
    EXPECT_NE(why.find("frame time"), std::string::npos) << why;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "best-game.txt"));
}

TEST(GameRecordFile, IsWrittenWholeForTheOwnerAndReadBack) {
    TempDir dir;
    auto file = dir.path() / "best-game.txt";
    GameRecord r = Sample();
    std::string why;
    ASSERT_TRUE(r.Save(file, kSalt, why)) << why;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits; 0600 lets the
    // owner read and write and gives others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::optional<GameRecord> back = GameRecord::Load(file, kSalt, why);
    ASSERT_TRUE(back) << why;
    EXPECT_TRUE(*back == r);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "best-game.txt") << "no temporary file is left behind";
}

TEST(GameRecordFile, AMissingTruncatedOrHugeFileIsRefused) {
    TempDir dir;
    std::string why;
    EXPECT_FALSE(GameRecord::Load(dir.path() / "none.txt", kSalt, why));
    EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;

    std::string text = Sample().Write(kSalt);
    // The seal is the last line, so half the text has none. The unnamed stream is closed at the
    // end of this statement, which puts the text on disk before Load opens the file.
    std::ofstream(dir.path() / "cut.txt") << text.substr(0, text.size() / 2);
    EXPECT_FALSE(GameRecord::Load(dir.path() / "cut.txt", kSalt, why));

    // Growing the file pads it with zero bytes to one byte over the limit. Its text is broken as
    // well, so the reason "larger" shows that the size is judged first.
    std::filesystem::resize_file(dir.path() / "cut.txt", GameRecord::kMaxBytes + 1);
    EXPECT_FALSE(GameRecord::Load(dir.path() / "cut.txt", kSalt, why));
    EXPECT_NE(why.find("larger"), std::string::npos) << why;
}

}  // namespace
}  // namespace pellark::test
