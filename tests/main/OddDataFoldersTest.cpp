// The data folder as a player's machine may have it: a store that is not one, a FIFO for a file, a
// link to nothing, a command that only looks.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestWorld.h"

namespace pellark {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string err;
};

Outcome Play(const test::TempDir& dir, const std::string& args) {
    const fs::path game = fs::path(PELLARK_EXECUTABLE);
    const fs::path err = dir.path() / "err";
    int raw = std::system(("'" + game.string() + "' " + args + " > /dev/null 2> '" + err.string() + "'").c_str());
    std::ifstream in(err);
    std::stringstream s;
    s << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, s.str()};
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int GameStarts(const fs::path& data) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2((data / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'GameStarts'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A headless replay checks a record and changes nothing of the player's, given their folder or not.
TEST(OddDataFolders, AHeadlessReplayLeavesThePlayersFolderAsItWas) {
    test::TempDir dir;
    const fs::path data = dir.path() / "data";
    ASSERT_EQ(Play(dir, "--headless --autoplay 1 --data-dir " + Quoted(data)).status, 0);
    const int starts = GameStarts(data);
    const std::string save = Bytes(data / "data.txt");
    ASSERT_GT(starts, 0);
    Outcome r = Play(dir, "--headless --replay " + Quoted(data / "best-game.txt") + " --data-dir " + Quoted(data));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(GameStarts(data), starts);
    EXPECT_EQ(Bytes(data / "data.txt"), save);
}

// --records on a folder it makes keeps the records private, as the game itself does.
TEST(OddDataFolders, TheRecordsOfANewFolderArePrivateWhoeverMakesThem) {
    test::TempDir dir;
    const fs::path data = dir.path() / "new";
    Outcome r = Play(dir, "--records --data-dir " + Quoted(data));
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(stat((data / "records.sqlite").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A preferences file that is not a store is kept aside once; the next start has nothing to say.
TEST(OddDataFolders, AGarbagePreferenceStoreIsKeptAsideOnce) {
    test::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const std::string garbage(4096, 'g');
    std::ofstream(data / "prefs.sqlite") << garbage;
    Outcome first = Play(dir, "--headless --frames 2 --data-dir " + Quoted(data));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("prefs-damaged-"), std::string::npos) << first.err;
    int copies = 0;
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().starts_with("prefs-damaged-") && e.path().extension() == ".sqlite") {
            ++copies;
            EXPECT_EQ(Bytes(e.path()), garbage);
        }
    EXPECT_EQ(copies, 1);
    Outcome second = Play(dir, "--headless --frames 2 --data-dir " + Quoted(data));
    EXPECT_EQ(second.err.find("prefs"), std::string::npos) << second.err;
}

// What is not a file, or a link to nothing, is called what it is.
TEST(OddDataFolders, AFifoForTheSlotAndALinkToNothingForTheFolderAreNamedForWhatTheyAre) {
    test::TempDir dir;
    const fs::path cloud = dir.path() / "cloud";
    fs::create_directories(cloud);
    ASSERT_EQ(mkfifo((cloud / "snapshot").c_str(), 0600), 0);
    Outcome slot = Play(dir, "--headless --frames 30 --data-dir " + Quoted(dir.path() / "data") + " --cloud-dir " +
                                Quoted(cloud));
    EXPECT_EQ(slot.status, 0) << slot.err;
    EXPECT_NE(slot.err.find("is not a regular file"), std::string::npos) << slot.err;
    EXPECT_EQ(slot.err.find("far larger"), std::string::npos) << slot.err;

    fs::create_symlink(dir.path() / "gone", dir.path() / "link");
    Outcome link = Play(dir, "--headless --frames 1 --data-dir " + Quoted(dir.path() / "link"));
    EXPECT_EQ(link.status, 2);
    EXPECT_NE(link.err.find("is a link to"), std::string::npos) << link.err;
    EXPECT_NE(link.err.find("which does not exist"), std::string::npos) << link.err;
}

}  // namespace
}  // namespace pellark
