#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "TestWorld.h"

namespace pellark::test {
namespace {

struct AutoplayRun {
    int status = -1;
    std::string out;
};

AutoplayRun Autoplay(const std::string& args, const TempDir& dir, bool headless = true) {
    auto outFile = dir.path() / "out.txt";
    std::string cmd = "\"" PELLARK_EXECUTABLE "\"" + std::string(headless ? " --headless " : " ") + args + " > \"" +
                      outFile.string() + "\" 2>/dev/null";
    int raw = std::system(cmd.c_str());
    AutoplayRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(outFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.out = ss.str();
    return r;
}

std::string GameLines(const std::string& out) {
    std::istringstream in(out);
    std::string line, games;
    while (std::getline(in, line))
        if (line.rfind("game ", 0) == 0) games += line + "\n";
    return games;
}

// Each game is seeded on its own and starts from a fresh table, so how the games are spread over the
// workers changes nothing but the time.
TEST(Lab, EveryGameScoresTheSameHoweverTheGamesAreSpreadOverWorkers) {
    TempDir dir;
    AutoplayRun one = Autoplay("--autoplay 7 --seed 5 --jobs 1", dir);
    AutoplayRun three = Autoplay("--autoplay 7 --seed 5 --jobs 3", dir);
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(three.status, 0);
    std::string games = GameLines(one.out);
    EXPECT_EQ(std::count(games.begin(), games.end(), '\n'), 7);
    EXPECT_EQ(games, GameLines(three.out));
    EXPECT_NE(games, GameLines(Autoplay("--autoplay 7 --seed 6 --jobs 3", dir).out)) << "another seed, other games";
    EXPECT_NE(one.out.find("landings by hole"), std::string::npos);
}

// The lab plays on every platform's paths: on the phones, where the test keys do nothing, each throw
// is swiped on the touch screen, and games spread over workers play as they do in one process.
TEST(Lab, EveryPlatformPlaysItsGamesToTheEnd) {
    TempDir dir;
    for (const char* platform : {"android", "ios", "windows", "macos", "linux"}) {
        SCOPED_TRACE(platform);
        AutoplayRun spread = Autoplay(std::string("--autoplay 4 --seed 3 --jobs 2 --platform ") + platform, dir);
        EXPECT_EQ(spread.status, 0);
        std::string games = GameLines(spread.out);
        EXPECT_EQ(std::count(games.begin(), games.end(), '\n'), 4) << spread.out;
        if (std::string(platform) == "android") {
            EXPECT_EQ(GameLines(Autoplay("--autoplay 4 --seed 3 --jobs 1 --platform android", dir).out), games);
        }
    }
}

// In a window the phones' games are flicked with the window's mouse, which is their finger.
TEST(Lab, AWindowOnThePhonesPathsPlaysItsGameThroughToTheGameOverScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempDir dir;
    AutoplayRun r = Autoplay("--autoplay 1 --seed 2 --frames 9000 --platform ios --data-dir \"" + dir.path().string() + "/data\"",
                             dir, false);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(GameLines(r.out).rfind("game 1: score ", 0), 0u) << r.out;
}

TEST(Lab, TheHeatMapAndTheHistogramArePictures) {
    TempDir dir;
    auto heat = dir.path() / "heat.png", hist = dir.path() / "hist.png";
    AutoplayRun r = Autoplay("--autoplay 4 --jobs 2 --heatmap \"" + heat.string() + "\" --histogram \"" + hist.string() + "\"",
                     dir);
    ASSERT_EQ(r.status, 0);
    for (const auto& path : {heat, hist}) {
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr) << path;
        EXPECT_GT(s->w, 100);
        EXPECT_GT(s->h, 100);
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(Autoplay("--autoplay 2 --histogram /nonexistent-folder/h.png", dir).status, 1)
        << "a picture that cannot be written is a failed run";
}

}  // namespace
}  // namespace pellark::test
