/*
 * Plays generated tones through a real OpenAL device and checks which voices are under way as time
 * passes. The driver variable is set during static initialisation, before any test opens a device,
 * and a value already in the environment is kept. Playback runs in real time, so the tests sleep
 * or poll with an upper limit instead of stepping a clock. Each test opens its own device, and
 * voices are known by the ids that Play returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlAudioDevice.h"

namespace {

using engine::AudioClip;
using engine::OpenAlAudioDevice;

// Channels are interleaved, so the sample count is seconds * rate * channels: 0.05 s of mono gives
// 1102 samples. The amplitude of 8000 stays well inside the 16-bit range.
std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1) {
    const int rate = 22050;
    std::vector<int16_t> s(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.05));
    return std::make_shared<AudioClip>(std::move(s), channels, rate);
}

// OpenAL Soft's "null" output mixes in real time without a sound card, so these run on any machine.
// It reads its driver list once per process, before the first device is opened by any test here.
[[maybe_unused]] const int kNullAudioOutput = setenv("ALSOFT_DRIVERS", "null", 0);

class OpenAlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        device = OpenAlAudioDevice::Open(error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use device
        // without checking it.
        ASSERT_TRUE(device) << error;
    }
    static void Wait(float seconds) { std::this_thread::sleep_for(std::chrono::duration<float>(seconds)); }

    std::unique_ptr<OpenAlAudioDevice> device;
};

TEST_F(OpenAlAudioDeviceTest, OneShotsOverlapAndEndOnTheirOwn) {
    auto shortClip = Tone(0.05f), longClip = Tone(5, 2);
    auto a = device->Play(longClip, 1, 1, false);
    auto b = device->Play(shortClip, 0.5f, 1, false);
    auto c = device->Play(shortClip, 0.5f, 1, false);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    EXPECT_TRUE(device->IsPlaying(c));
    // Polls for at most 2 s of sleep, which leaves the 5 s clip still running for the check on a.
    for (int i = 0; i < 100 && device->IsPlaying(b); ++i) Wait(0.02f);
    EXPECT_FALSE(device->IsPlaying(b));
    EXPECT_FALSE(device->IsPlaying(c));
    EXPECT_TRUE(device->IsPlaying(a));
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    // Play returns 0 when it gives no voice, so asking about 0 must simply answer false.
    EXPECT_FALSE(device->IsPlaying(0));
}

TEST_F(OpenAlAudioDeviceTest, LoopsPlayOnUntilStopped) {
    auto v = device->Play(Tone(0.05f), 1, 2, true);
    // At pitch 2 the 0.05 s tone lasts 0.025 s, so after 0.2 s it would have ended long ago
    // without looping.
    Wait(0.2f);
    EXPECT_TRUE(device->IsPlaying(v));
    device->SetVolume(v, 0.3f);
    device->SetPitch(v, 0.5f);
    EXPECT_TRUE(device->IsPlaying(v));
    device->Stop(v);
    EXPECT_FALSE(device->IsPlaying(v));
}

TEST_F(OpenAlAudioDeviceTest, TheGlobalPauseHoldsEverySoundAndResumesThem) {
    auto clip = Tone(0.15f);
    auto before = device->Play(clip, 1, 1, false);
    device->SetPaused(true);
    EXPECT_TRUE(device->paused());
    // Started while the device is paused: this voice must be held as well, not just those already
    // sounding.
    auto during = device->Play(clip, 1, 1, false);
    // Well over the clip's 0.15 s, so a sound that went on despite the pause would be finished by
    // now.
    Wait(0.4f);
    // Paused sounds are still under way, not finished.
    EXPECT_TRUE(device->IsPlaying(before));
    EXPECT_TRUE(device->IsPlaying(during));
    device->SetPaused(false);
    EXPECT_TRUE(device->IsPlaying(before));
    for (int i = 0; i < 100 && (device->IsPlaying(before) || device->IsPlaying(during)); ++i) Wait(0.02f);
    EXPECT_FALSE(device->IsPlaying(before));
    EXPECT_FALSE(device->IsPlaying(during));
}

TEST_F(OpenAlAudioDeviceTest, AFullPoolGivesUpTheOldestOneShotBeforeAnyLoop) {
    auto clip = Tone(5);
    auto loop = device->Play(clip, 1, 1, true);
    std::vector<engine::VoiceId> shots;
    // Starts at 1 because the loop already holds one source. The shots fill the rest, and the next
    // Play has to take a source from someone. The clip lasts 5 s, so none frees itself meanwhile.
    for (int i = 1; i < device->sourceCount(); ++i) shots.push_back(device->Play(clip, 1, 1, false));
    auto extra = device->Play(clip, 1, 1, false);
    EXPECT_TRUE(device->IsPlaying(extra));
    EXPECT_TRUE(device->IsPlaying(loop));
    // The first shot is the oldest one-shot. The loop is older still but is passed over.
    EXPECT_FALSE(device->IsPlaying(shots.front()));
    EXPECT_TRUE(device->IsPlaying(shots.back()));
}

TEST_F(OpenAlAudioDeviceTest, BuffersAreSharedPerClipAndFreedWithIt) {
    auto clip = Tone(0.02f);
    device->Play(clip, 1, 1, false);
    device->Play(clip, 1, 1, false);
    EXPECT_EQ(device->bufferCount(), 1);
    EXPECT_NE(clip->backendBuffer, 0u);
    // Lets both 0.02 s sounds finish, so that no voice still needs the buffer when the clip is
    // released.
    Wait(0.2f);
    clip.reset();
    // The count is checked after Update, once the last reference held here is gone.
    device->Update();
    EXPECT_EQ(device->bufferCount(), 0);
}

TEST_F(OpenAlAudioDeviceTest, ClipsItCannotPlayGiveNoVoice) {
    EXPECT_EQ(device->Play(nullptr, 1, 1, false), 0u);
    EXPECT_EQ(device->Play(std::make_shared<AudioClip>(std::vector<int16_t>{}, 1, 22050), 1, 1, false), 0u);
    // Six channels are refused, like a missing clip and one without samples.
    EXPECT_EQ(device->Play(std::make_shared<AudioClip>(std::vector<int16_t>(100), 6, 22050), 1, 1, false), 0u);
}

}  // namespace
