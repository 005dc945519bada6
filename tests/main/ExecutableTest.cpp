/*
 * Runs the built game as a separate process and judges it by its exit status, its stderr and the
 * picture it writes. The tests share one helper that builds a shell command, waits for it to end
 * and collects the result. Each test has its own temporary folder, so no saved data passes between
 * them.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "TestWorld.h"

namespace pellark::test {
namespace {

struct Outcome {
    int status = -1;
    std::string err;
};

// Runs the game with a fresh data folder; `env` goes in front of the command.
Outcome Pellark(const std::string& args, const TempDir& dir, const std::string& env = "") {
    auto errFile = dir.path() / "stderr.txt";
    // The shell splits `args`, so callers must quote paths within it themselves.
    std::string cmd = env + " \"" PELLARK_EXECUTABLE "\" --data-dir \"" + (dir.path() / "data").string() + "\" " +
                      args + " > /dev/null 2> \"" + errFile.string() + "\"";
    int raw = std::system(cmd.c_str());
    Outcome r;
    // Stays at -1 when the shell was ended by a signal, which no expected status matches.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

TEST(ExecutableTest, OpensAWindowRunsTheFramesAndSavesTheLastAsPng) {
    TempDir dir;
    auto shot = dir.path() / "frame.png";
    Outcome r = Pellark("--frames 5 --size 320x480 --screenshot \"" + shot.string() + "\"", dir);
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 480);
    SDL_FreeSurface(s);
}

TEST(ExecutableTest, WithoutAUsableDisplayItSaysSoAndEnds) {
    TempDir dir;
    // SDL's dummy video driver has no OpenGL: the window cannot be made.
    Outcome r = Pellark("--frames 5", dir, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy");
    // Status 3 tells a missing window apart from the 1 of a failed screenshot.
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(ExecutableTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    // The parent folders are never created, so the file cannot be opened.
    Outcome r = Pellark("--frames 2 --screenshot \"" + (dir.path() / "no" / "such" / "dir" / "f.png").string() + "\"", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("screenshot"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace pellark::test
