// --heatmap, --histogram and --screenshot write a picture where the player says: a FIFO there once
// blocked the game forever.
#include <gtest/gtest.h>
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

// Runs the real executable once per case in a fresh folder. A target that is no regular file must
// give exit status 1 and a message naming it, while an old file must be replaced by a picture.
TEST(PictureTargets, WhatIsNotARegularFileIsRefusedAndAPictureIsWrittenWhole) {
    const fs::path game = fs::path(PELLARK_EXECUTABLE);
    struct Case {
        const char* name;
        const char* args;  // the target follows
        const char* kind;  // "fifo", "folder" or "file"
    };
    const Case cases[] = {
        {"heatmap to a FIFO", "--headless --autoplay 2 --jobs 1 --heatmap", "fifo"},
        {"histogram to a FIFO", "--headless --autoplay 2 --jobs 1 --histogram", "fifo"},
        {"screenshot to a FIFO", "--frames 2 --size 320x480 --screenshot", "fifo"},
        {"heatmap to a folder", "--headless --autoplay 2 --jobs 1 --heatmap", "folder"},
        {"heatmap over an old picture", "--headless --autoplay 2 --jobs 1 --heatmap", "file"},
        {"screenshot over an old picture", "--frames 2 --size 320x480 --screenshot", "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path target = dir.path() / "picture.png", err = dir.path() / "err";
        const std::string kind = c.kind;
        if (kind == "fifo") {
            // Nothing opens this FIFO for reading, so a plain open for writing would wait without
            // end.
            ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
        }
        if (kind == "folder") fs::create_directory(target);
        if (kind == "file") std::ofstream(target) << "an old picture";
        // A hang is a failure too, not a stuck suite.
        const std::string cmd = "timeout 120 '" + game.string() + "' --data-dir '" + (dir.path() / "data").string() +
                                "' " + c.args + " '" + target.string() + "' > /dev/null 2> '" + err.string() + "'";
        int raw = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        // When the time limit strikes, timeout itself exits with 124, so a hang passes this line
        // and fails on the status below.
        ASSERT_TRUE(WIFEXITED(raw)) << text.str();
        if (kind == "file") {
            EXPECT_EQ(WEXITSTATUS(raw), 0) << text.str();
            std::ifstream png(target, std::ios::binary);
            char magic[4] = {};
            png.read(magic, 4);
            // The first byte of a PNG file is not text, so the three letters after it are
            // compared. The old text does not have them there, so a file left as it was fails.
            EXPECT_EQ(std::string(magic + 1, 3), "PNG");
        } else {
            EXPECT_EQ(WEXITSTATUS(raw), 1) << text.str();
            EXPECT_NE(text.str().find(target.string()), std::string::npos) << text.str();
            EXPECT_NE(text.str().find("not a regular file"), std::string::npos) << text.str();
        }
        // Checked after refusals as well as successes, since either way could leave a half-written
        // file behind.
        for (const auto& e : fs::directory_iterator(dir.path()))
            EXPECT_FALSE(e.path().extension() == ".tmp") << "a temporary file was left: " << e.path();
    }
}

}  // namespace
}  // namespace pellark
