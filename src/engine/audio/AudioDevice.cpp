/*
 * Holds the one current audio device and implements a silent one that works out which sounds would
 * still be playing. Voices start and end on the clock of Now(), which stands still during a pause,
 * and IsPlaying erases a voice once it finds it finished.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Created on first use, so Current() has a device before any Install.
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<SilentAudioDevice>();
    return d;
}
}  // namespace

AudioDevice& AudioDevice::Current() { return *Slot(); }
void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    Slot() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

double SilentAudioDevice::Now() const {
    // After a pause from 10 to 13, pausedTotal_ is 3, so time 13 still reads as 10 and no voice
    // has aged.
    return (paused_ ? pausedAt_ : Time::realtimeSinceStartupAsDouble()) - pausedTotal_;
}

VoiceId SilentAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
    VoiceId id = next_++;
    // Pitch 2 halves the length; the floor of 0.01 keeps a zero or negative pitch from breaking
    // the division.
    double len = clip ? clip->length() / (pitch > 0.01f ? pitch : 0.01f) : 0.0;
    voices_[id] = {Now(), len, volume, pitch, loop};
    return id;
}

bool SilentAudioDevice::IsPlaying(VoiceId v) {
    auto it = voices_.find(v);
    if (it == voices_.end()) return false;
    if (it->second.loop || Now() < it->second.start + it->second.length) return true;
    voices_.erase(it);
    return false;
}

void SilentAudioDevice::SetVolume(VoiceId v, float volume) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioDevice::SetPitch(VoiceId v, float pitch) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.pitch = pitch;
}

void SilentAudioDevice::SetPaused(bool p) {
    // A repeated pause must not move pausedAt_, or the time paused so far would be lost.
    if (p == paused_) return;
    if (p) pausedAt_ = Time::realtimeSinceStartupAsDouble();
    else pausedTotal_ += Time::realtimeSinceStartupAsDouble() - pausedAt_;
    paused_ = p;
}

}  // namespace engine
