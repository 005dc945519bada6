#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

using engine::AudioClip;

namespace {
// A RIFF/WAVE image: a format chunk of `rate`, `channels` and `bits`, then a data chunk of `data`.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, uint16_t bits, std::vector<uint8_t> data) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    tag("data");
    u32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}
}  // namespace

// The cases the fuzzer found and their neighbours: an empty data chunk is a silent clip (its samples
// were once copied from a null pointer), and a rate no recording has is refused (its length once
// overflowed an int).
TEST(WavReaderTest, EdgesOfTheFormatReadOrAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool reads;
        size_t samples;
    } cases[] = {
        {"mono", Wav(22050, 1, 16, {1, 0, 2, 0}), true, 2},
        {"stereo", Wav(44100, 2, 16, {1, 0, 2, 0, 3, 0, 4, 0}), true, 4},
        {"empty data chunk", Wav(8000, 1, 16, {}), true, 0},
        {"odd byte left over", Wav(8000, 1, 16, {1, 0, 9}), true, 1},
        {"highest rate", Wav(768000, 2, 16, {0, 0, 0, 0}), true, 2},
        {"rate past any recording", Wav(1073785924, 2, 16, {0, 0, 0, 0}), false, 0},
        {"8-bit", Wav(8000, 1, 8, {1, 2}), false, 0},
        {"three channels", Wav(8000, 3, 16, {0, 0, 0, 0, 0, 0}), false, 0},
        {"no rate", Wav(0, 1, 16, {0, 0}), false, 0},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0},
        {"cut short", [] { auto w = Wav(8000, 1, 16, {1, 0, 2, 0}); w.resize(w.size() - 3); return w; }(), false, 0},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromWav(c.bytes);
        ASSERT_EQ(clip != nullptr, c.reads) << c.what;
        if (!clip) continue;
        EXPECT_EQ(clip->samples().size(), c.samples) << c.what;
        EXPECT_GE(clip->length(), 0.0f) << c.what;
    }
}

// The same sound at two paths is one clip, so the audio backend holds it once; a sound of the same
// length that differs in one sample is a clip of its own.
TEST(WavReaderTest, OneSoundAtTwoPathsLoadsAsOneClip) {
    pellark::test::TempDir dir;
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("roll.wav", Wav(22050, 1, 16, {1, 0, 2, 0, 3, 0}));
    write("ballRoll.wav", Wav(22050, 1, 16, {1, 0, 2, 0, 3, 0}));
    write("other.wav", Wav(22050, 1, 16, {1, 0, 2, 0, 4, 0}));
    write("faster.wav", Wav(44100, 1, 16, {1, 0, 2, 0, 3, 0}));
    const auto roots = engine::Resources::roots();
    engine::Resources::SetRoots({dir.path()});
    auto roll = engine::Resources::Load<AudioClip>("roll");
    auto ballRoll = engine::Resources::Load<AudioClip>("ballRoll");
    auto other = engine::Resources::Load<AudioClip>("other");
    auto faster = engine::Resources::Load<AudioClip>("faster");
    ASSERT_TRUE(roll && ballRoll && other && faster);
    EXPECT_EQ(roll, ballRoll);
    EXPECT_NE(roll, other);
    EXPECT_NE(roll, faster);
    EXPECT_EQ(other->samples(), (std::vector<int16_t>{1, 2, 4}));
    EXPECT_EQ(ballRoll->samples(), (std::vector<int16_t>{1, 2, 3}));

    // Once nothing holds the clip, the sound loads again from either path.
    roll.reset();
    ballRoll.reset();
    engine::Resources::UnloadUnusedAssets();
    auto again = engine::Resources::Load<AudioClip>("ballRoll");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->samples(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(again, engine::Resources::Load<AudioClip>("roll"));
    engine::Resources::SetRoots(roots);
}
