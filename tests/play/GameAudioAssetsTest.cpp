/*
 * Builds a throwaway resource folder with a few tiny WAV files and checks which clip each field of
 * the component ends up with. Load feeds a JSON component through a LoadContext the way a scene
 * entry is read, while the second test adds the component in code. The clips differ in length, so
 * a test can tell from length() which file was loaded. The resource roots are shared by the whole
 * process, so they are swapped in SetUp and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "play/GameAudioAssets.h"

using namespace pellark;
namespace fs = std::filesystem;

namespace {
// A mono 16-bit WAV of `samples` silent samples at 8 kHz.
void WriteWav(const fs::path& file, uint32_t samples) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are little-endian, so the lowest byte goes out first whatever the machine's own
    // byte order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 36 bytes of header remain, plus two per
    // sample, so 800 samples give 1636.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of two bytes on one channel. It has to agree with the rate,
    // the block size and the bit depth around it.
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

class GameAudioAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoots = engine::Resources::roots();
        engine::Resources::Clear();
        engine::Resources::SetRoots({temp.path()});
        // 800 samples at 8 kHz last 0.1 s; the 400 of roll.wav last 0.05 s and lie outside the
        // catalogue folder, so only an explicit path reaches them.
        WriteWav(temp.path() / "Audio/GameAudioAssets/holeClip.wav", 800);
        WriteWav(temp.path() / "Audio/GameAudioAssets/fireLoopClip.wav", 1600);
        WriteWav(temp.path() / "Audio/Other/roll.wav", 400);
        world.scenes().CreateScene("Game");
    }
    void TearDown() override {
        engine::Resources::Clear();
        engine::Resources::SetRoots(savedRoots);
    }
    GameAudioAssets* Load(const char* json) {
        // Builds into the active scene, so the scene made in SetUp must exist first.
        engine::LoadContext ctx(*world.scenes().activeScene(), false);
        std::string entry = R"([{"name": "GameAudioAssets", "components": [)" + std::string(json) + "]}]";
        ctx.Build(engine::Json::parse(entry), nullptr);
        ctx.Finish();
        return engine::GameObject::Find("GameAudioAssets")->GetComponent<GameAudioAssets>();
    }
    test::TempDir temp;
    std::vector<fs::path> savedRoots;
    engine::World world;
};
}  // namespace

TEST_F(GameAudioAssetsTest, ClipsComeFromTheCatalogueFolderUnlessTheSceneNamesAnother) {
    // One field of each kind: holeClip is left out and takes the folder's file, rollClip names
    // another file, and fireLoopClip names a missing one although the folder has a file for it.
    GameAudioAssets* assets = Load(R"({"type": "GameAudioAssets", "rollClip": "Audio/Other/roll",
                                       "fireLoopClip": "Audio/Other/none_such", "hitGuardVolumeFactor": 0.6})");
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(assets->holeClip, nullptr);
    EXPECT_FLOAT_EQ(assets->holeClip->length(), 0.1f);
    ASSERT_NE(assets->rollClip, nullptr);
    EXPECT_FLOAT_EQ(assets->rollClip->length(), 0.05f);
    EXPECT_EQ(assets->fireLoopClip, nullptr) << "the scene's path wins, even when nothing is there";
    EXPECT_EQ(assets->gameBeginClip, nullptr) << "a clip that is not there stays empty";
    EXPECT_FLOAT_EQ(assets->hitGuardVolumeFactor, 0.6f);
    EXPECT_FLOAT_EQ(assets->alleyBankVolumeFactor, 1.0f);
}

TEST_F(GameAudioAssetsTest, AComponentMadeInCodeLoadsTheDefaults) {
    auto* assets = engine::GameObject::Create("Audio")->AddComponent<GameAudioAssets>();
    EXPECT_NE(assets->holeClip, nullptr);
    EXPECT_NE(assets->fireLoopClip, nullptr);
    // No score100Clip.wav was written, so the default path finds nothing and the field stays null.
    EXPECT_EQ(assets->score100Clip, nullptr);
}
