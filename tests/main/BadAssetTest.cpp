#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "main/Autoplay.h"
#include "main/AssetRoots.h"

namespace pellark {
namespace {

// One shipped asset of each kind replaced by a file that does not read, in a folder that comes before
// the game's own: the log names that file, and the game still starts and plays a whole game with
// whatever stands in (a picture becomes the stand-in check, a sound silence, a panel or prefab is
// left out). Only the start-up scene is something the game cannot start without.
TEST(BadAssetTest, EachKindOfBrokenAssetIsNamedAndTheGameGoesOn) {
    struct Case {
        const char* kind;
        const char* file;  // relative to an asset folder
        const char* bytes;
        bool boots;
        bool plays;
    } cases[] = {
        {"texture", "Classic/Textures/Table/Sports/table_tex_cabinet_sport.png", "not a picture", true, true},
        {"sound", "Audio/GameAudioAssets/gameBeginClip.wav", "RIFF\x04\0\0\0WAVEjunk", true, true},
        {"material", "Materials/Table.mat", "{\"color\": [1, 1", true, true},
        {"panel", "UI/Classic/Panel_MainMenu.json", "{\"name\": ", true, true},
        {"prefab", "Balls/Shadow.json", "[not json", true, true},
        {"table scene", "scenes/Game.json", "{\"objects\": [", true, false},
        {"start-up scene", "scenes/Startup.json", "", false, false},
    };
    for (const Case& c : cases) {
        test::TempDir shadow;
        std::filesystem::path broken = shadow.path() / c.file;
        std::filesystem::create_directories(broken.parent_path());
        std::ofstream(broken, std::ios::binary) << c.bytes;

        std::vector<std::string> warnings;
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Warning) warnings.emplace_back(r.message);
        });
        test::TestWorld world;
        std::vector<std::filesystem::path> roots = AssetRoots();
        roots.insert(roots.begin(), shadow.path());
        engine::Resources::SetRoots(roots);
        engine::Resources::Clear();
        bool booted = world.Boot();
        EXPECT_EQ(booted, c.boots) << c.kind;
        if (booted) {
            Autoplayer player(world.session(), world.input());
            ASSERT_TRUE(player.Start()) << c.kind;
            // Pictures and sounds are read when first wanted; a game wants them all.
            GameResult game = player.PlayGame();
            EXPECT_EQ(game.finished, c.plays) << c.kind;
            EXPECT_FALSE(game.stuck) << c.kind;
        }
        bool named = false;
        for (const std::string& w : warnings) named |= w.find(broken.string()) != std::string::npos;
        EXPECT_TRUE(named) << c.kind << ": no warning names " << broken;
    }
}

}  // namespace
}  // namespace pellark
