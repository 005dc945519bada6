#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace pellark::test {

// A silent device that also counts how often one clip (the select click, say) was played.
class CountingAudioDevice : public engine::SilentAudioDevice {
public:
    std::shared_ptr<engine::AudioClip> watched;
    int plays = 0;

    engine::VoiceId Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch,
                         bool loop) override {
        if (clip && clip == watched) ++plays;
        return SilentAudioDevice::Play(clip, volume, pitch, loop);
    }
};

}  // namespace pellark::test
