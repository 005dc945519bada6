// A game on a nearly full disk: a real small file system (tmpfs, mounted in a mount namespace of the
// run's own, so nothing outlives it). Needs the rights to mount; skipped without them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "TestWorld.h"
#include "persist/SaveLoadManager.h"

namespace pellark {
namespace {

namespace fs = std::filesystem;

std::filesystem::path GameBinary() { return fs::path(PELLARK_EXECUTABLE); }

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct DiskRun {
    int status = -1;
    std::string err;
    fs::path data;  // the data folder as the run left it
};

// Plays `games` on a 2 MB file system with `freeKb` left free, and copies the data folder out.
DiskRun PlayOnFullDisk(const test::TempDir& dir, int freeKb, int games) {
    const fs::path mnt = dir.path() / "disk", out = dir.path() / "out";
    fs::create_directories(mnt);
    fs::create_directories(out);
    const std::string script =
        "mount -t tmpfs -o size=2m tmpfs '" + mnt.string() + "' || exit 90; cd '" + mnt.string() +
        "'; avail=$(df --output=avail -k . | tail -1); head -c $(( (avail - " + std::to_string(freeKb) +
        ") * 1024 )) /dev/zero > filler 2>/dev/null; '" + GameBinary().string() + "' --headless --autoplay " +
        std::to_string(games) + " --data-dir d > /dev/null 2> '" + (out / "err").string() + "'; s=$?; cp -a d '" +
        out.string() + "/' 2>/dev/null; exit $s";
    const fs::path file = dir.path() / "run.sh";
    std::ofstream(file) << script << "\n";
    const std::string cmd = "unshare -m sh '" + file.string() + "' 2>/dev/null";
    int raw = std::system(cmd.c_str());
    DiskRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = ReadAll(out / "err");
    r.data = out / "d";
    return r;
}

int SavedGames(const fs::path& data) {
    std::string bytes = ReadAll(data / "data.txt");
    if (bytes.size() < 3) return -1;
    std::optional<std::string> xml = SaveLoadManager::Decrypt(bytes.substr(3));
    std::smatch m;
    if (!xml || !std::regex_search(*xml, m, std::regex("<GamesPlayed>\\s*(\\d+)"))) return -2;
    return std::stoi(m[1]);
}

// With a little room every game is saved and the run says so; with too little the run says which file
// could not be written and fails, and whatever save is there is whole.
TEST(FullDisk, EveryGameIsSavedOrTheRunSaysItWasNot) {
    struct Case {
        int freeKb;
        bool allSaved;
    };
    for (Case c : {Case{600, true}, Case{932, true}, Case{60, false}}) {
        SCOPED_TRACE(std::to_string(c.freeKb) + " KB free");
        test::TempDir dir;
        DiskRun r = PlayOnFullDisk(dir, c.freeKb, 30);
        if (!fs::exists(dir.path() / "out" / "err")) GTEST_SKIP() << "cannot mount a small file system here";
        if (c.allSaved) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(SavedGames(r.data), 30) << r.err;
        } else {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find("could not be saved in " + std::string("d/data.txt")), std::string::npos) << r.err;
            if (fs::exists(r.data / "data.txt")) {
                EXPECT_GE(SavedGames(r.data), 0);
            }
        }
    }
}

}  // namespace
}  // namespace pellark
