#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// A second of silence: long enough that nothing ends while the clock stands still.
std::shared_ptr<AudioClip> LongClip() { return std::make_shared<AudioClip>(std::vector<int16_t>(44100), 1, 44100); }
}  // namespace

// Fixed steps with no frame in between (a benchmark, a long physics catch-up) never let the clock move,
// so no one-shot ever ends; the source must stay bounded instead of growing with every bump.
TEST(AudioSourceTest, OneShotsOnAFrozenClockStayBoundedAndTheOldestMakesWay) {
    AudioDevice::Install(std::make_unique<SilentAudioDevice>());
    World world;
    world.scenes().CreateScene("Test");
    GameObject* obj = GameObject::Create("Speaker");
    auto* source = obj->AddComponent<AudioSource>();
    auto clip = LongClip();
    auto& device = static_cast<SilentAudioDevice&>(AudioDevice::Current());
    for (int i = 0; i < 1000; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(source->activeOneShots(), AudioSource::kMaxOneShots);
    EXPECT_EQ(device.playCount(), 1000u);
    // The voices let go of are really stopped: the first of them no longer plays, the newest does.
    EXPECT_FALSE(device.IsPlaying(1));
    EXPECT_TRUE(device.IsPlaying(1000));
    EXPECT_FALSE(device.IsPlaying(1000 - AudioSource::kMaxOneShots));
    EXPECT_TRUE(device.IsPlaying(1000 - AudioSource::kMaxOneShots + 1));
    AudioDevice::Install(nullptr);
}
