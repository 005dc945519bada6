#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestWorld.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Whatever file a killed writer was replacing, its temporary file goes; nothing else does, and in a
// shared folder a temporary file being written right now stays.
TEST(AtomicFile, RemovesTheTemporaryFilesKilledWritersLeftAndNothingElse) {
    struct Case {
        const char* name;
        bool old;
        bool removedAnywhere;  // in a folder of this game's own
        bool removedShared;    // in a shared one, where only old ones go
    };
    const Case cases[] = {
        {"data.txt.Ab12Cd.tmp", false, true, false},
        {"best-game.txt.xY9zQw.tmp", true, true, true},
        {"snapshot.q1w2e3.tmp", true, true, true},
        {"snapshot.q1w2e3.tmp.keep", true, false, false},
        {"notes.tmp", true, false, false},
        {"data.txt", true, false, false},
        {"records.sqlite", true, false, false},
    };
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared folder" : "own folder");
        pellark::test::TempDir dir;
        for (const Case& c : cases) {
            std::ofstream(dir.path() / c.name) << "x";
            if (c.old) fs::last_write_time(dir.path() / c.name, fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
        fs::create_directory(dir.path() / "folder.abcdef.tmp");
        AtomicFile::RemoveStale(dir.path(), shared ? std::chrono::minutes(10) : std::chrono::minutes(0));
        for (const Case& c : cases)
            EXPECT_EQ(fs::exists(dir.path() / c.name), !(shared ? c.removedShared : c.removedAnywhere)) << c.name;
        EXPECT_TRUE(fs::exists(dir.path() / "folder.abcdef.tmp")) << "only files";
    }
}

// A game starting on its data folder clears what killed writes of the best game and of the cloud
// slot left there, as it always did for the save file's.
TEST(AtomicFile, AGameStartingClearsWhatKilledWritesLeftInItsFolders) {
    pellark::test::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data / "cloud");
    const fs::path left[] = {data / "data.txt.Ab12Cd.tmp", data / "best-game.txt.xY9zQw.tmp",
                             data / "cloud" / "snapshot.q1w2e3.tmp"};
    for (const fs::path& f : left) {
        std::ofstream(f) << "half a file";
        fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    pellark::test::TestWorld world({.dataDir = data});
    ASSERT_TRUE(world.Boot());
    for (const fs::path& f : left) EXPECT_FALSE(fs::exists(f)) << f;
}

}  // namespace
}  // namespace platform
