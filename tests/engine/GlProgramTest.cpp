/*
 * Checks the on-disk cache of linked shader programs against a real GL context in a hidden window.
 * A program is built from sources, which leaves a file in the cache folder; building the same
 * sources in a new object should load that file, and drawing one pixel shows that both do the
 * same. Further tests damage the file, make its binary unusable or block the folder, and expect a
 * working program each time. The cache folder is a static setting, so the fixture sets it before
 * each test and clears it afterwards.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace pellark {
namespace {

namespace fs = std::filesystem;

// A triangle over the whole window in one uniform colour.
const char* kVs = R"(#version 300 es
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
const char* kFs = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";
// Swaps red and blue, so for the colour the tests draw with, a mix-up with the first shader is
// plain to see in the red channel.
const char* kOtherFs = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor.bgra; }
)";

class GlProgramCache : public ::testing::Test {
protected:
    // The window supplies the GL context that building and drawing need. It stays hidden, and
    // without vsync nothing waits for the display.
    void SetUp() override {
        std::string error;
        engine::Window::Settings s;
        s.width = 64;
        s.height = 64;
        s.vsync = false;
        s.hidden = true;
        window_ = engine::Window::Create(s, error);
        ASSERT_TRUE(window_) << error;
        engine::GlProgram::SetCacheFolder(folder());
    }
    void TearDown() override {
        // The programs are locals of the test body and are gone by now, so they were released
        // while the context still existed.
        engine::GlProgram::SetCacheFolder({});
        window_.reset();
    }

    // A folder below the temporary one that the fixture does not create: the cache has to make it.
    fs::path folder() const { return dir_.path() / "programs"; }
    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> files;
        std::error_code ec;
        // With the error code a folder that does not exist yet gives an empty list instead of an
        // exception. The order of the files is unspecified, so the tests take the first only when
        // there is just one.
        for (const auto& e : fs::directory_iterator(folder(), ec)) files.push_back(e.path());
        return files;
    }

    // The red, green and blue the program draws for the colour (0.2, 0.6, 0.9).
    std::vector<int> Drawn(engine::GlProgram& p) {
        glViewport(0, 0, 64, 64);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        p.Use();
        // Uniforms are set on the program in use, so this has to follow Use.
        glUniform4f(p.Uniform("uColor"), 0.2f, 0.6f, 0.9f, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        unsigned char px[4] = {};
        // One pixel from the middle is enough, since the triangle covers the window in a single
        // colour.
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return {px[0], px[1], px[2]};
    }

    test::TempDir dir_;
    std::unique_ptr<engine::Window> window_;
};

TEST_F(GlProgramCache, AKeptProgramIsLoadedAgainAndDrawsWhatTheCompiledOneDrew) {
    std::string error;
    engine::GlProgram compiled;
    ASSERT_TRUE(compiled.Build(kVs, kFs, error)) << error;
    EXPECT_FALSE(compiled.fromCache());
    ASSERT_EQ(KeptFiles().size(), 1u);
    const std::vector<int> expected = Drawn(compiled);
    // 0.6 * 255 = 153. The tolerance allows for rounding, and the check makes sure that something
    // was drawn at all before the two programs are compared.
    EXPECT_NEAR(expected[1], 153, 2);

    engine::GlProgram loaded;
    ASSERT_TRUE(loaded.Build(kVs, kFs, error)) << error;
    EXPECT_TRUE(loaded.fromCache());
    EXPECT_EQ(Drawn(loaded), expected);

    // Other sources are another program, never the kept one.
    engine::GlProgram other;
    ASSERT_TRUE(other.Build(kVs, kOtherFs, error)) << error;
    EXPECT_FALSE(other.fromCache());
    // With the channels swapped, red shows 0.9 * 255, about 230; the first shader would give 0.2 *
    // 255 = 51.
    EXPECT_NEAR(Drawn(other)[0], 230, 2);
    EXPECT_EQ(KeptFiles().size(), 2u);
}

TEST_F(GlProgramCache, ADamagedKeptFileIsCompiledAgainAndReplaced) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"made for other sources",
         [](const fs::path& f) {
             // Opened for reading and writing so that the file is not truncated: one byte changes
             // and the length stays the same.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(8);
             io.put('\x01');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without any kept file; otherwise the first build would load the one
        // left by the case before.
        fs::remove_all(folder());
        std::string error;
        engine::GlProgram first;
        ASSERT_TRUE(first.Build(kVs, kFs, error)) << error;
        const std::vector<int> expected = Drawn(first);
        ASSERT_EQ(KeptFiles().size(), 1u);
        const fs::path kept = KeptFiles().front();
        c.damage(kept);

        std::vector<std::string> said;
        // Installed after the damage and listening until the end of the case, so the messages of
        // the next build are caught. The text is copied because the record is only handed in by
        // reference.
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) { said.emplace_back(r.message); });
        engine::GlProgram again;
        ASSERT_TRUE(again.Build(kVs, kFs, error)) << error;
        EXPECT_FALSE(again.fromCache());
        EXPECT_EQ(Drawn(again), expected);
        // Exactly one message, and it must name the damaged file.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(kept.string()), std::string::npos) << said[0];
        // The new file has the same path as the damaged one, so it has replaced it rather than
        // been put beside it.
        EXPECT_EQ(KeptFiles(), std::vector<fs::path>{kept});

        // Loading once more shows that the replacement is whole, not merely present.
        engine::GlProgram third;
        ASSERT_TRUE(third.Build(kVs, kFs, error)) << error;
        EXPECT_TRUE(third.fromCache());
        EXPECT_EQ(Drawn(third), expected);
    }
}

// A binary whole as written that the driver does not take comes from a process set up otherwise (on
// llvmpipe, another number of threads): it stays for that one, and this one's is kept beside it.
TEST_F(GlProgramCache, ABinaryTheDriverRefusesStaysAndAnotherIsKeptBeside) {
    std::string error;
    engine::GlProgram first;
    ASSERT_TRUE(first.Build(kVs, kFs, error)) << error;
    const std::vector<int> expected = Drawn(first);
    ASSERT_EQ(KeptFiles().size(), 1u);
    {
        // The inner block closes the stream, so the bytes are on disk before the next build reads
        // the file.
        std::fstream io(KeptFiles().front(), std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(40);
        const std::string junk(64, '\x5a');
        io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    engine::GlProgram again;
    ASSERT_TRUE(again.Build(kVs, kFs, error)) << error;
    EXPECT_FALSE(again.fromCache());
    EXPECT_EQ(Drawn(again), expected);
    // The refused file is still there, and the newly compiled program has been kept in a second
    // one.
    EXPECT_EQ(KeptFiles().size(), 2u);

    // The refused file must not hide the good one beside it: this build finds the second file and
    // adds no third.
    engine::GlProgram third;
    ASSERT_TRUE(third.Build(kVs, kFs, error)) << error;
    EXPECT_TRUE(third.fromCache());
    EXPECT_EQ(Drawn(third), expected);
    EXPECT_EQ(KeptFiles().size(), 2u);
}

TEST_F(GlProgramCache, AFolderThatCannotBeMadeOnlyMeansEveryStartCompiles) {
    const fs::path file = dir_.path() / "a-file";
    std::ofstream(file) << "x";
    // The parent of this path is an ordinary file, so no folder can be created there.
    engine::GlProgram::SetCacheFolder(file / "programs");
    std::string error;
    engine::GlProgram p;
    ASSERT_TRUE(p.Build(kVs, kFs, error)) << error;
    EXPECT_NEAR(Drawn(p)[2], 230, 2);
    engine::GlProgram q;
    ASSERT_TRUE(q.Build(kVs, kFs, error)) << error;
    // The second build of the same sources succeeds as well but has nothing to load, so it
    // compiles again.
    EXPECT_FALSE(q.fromCache());
}

}  // namespace
}  // namespace pellark
