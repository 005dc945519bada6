/*
 * Plays one main clip and a list of overlapping one-shots through whichever audio device is
 * current. Voice ids from the device are the only link to a sound, and 0 in voice_ means no main
 * voice. Play replaces the main voice, while finished one-shots are dropped from the list when
 * they are next counted.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::Read(const Json& j, LoadContext&) {
    std::string path;
    if (ReadField(j, "clip", path)) clip = Resources::Load<AudioClip>(path);
    ReadField(j, "volume", volume);
    ReadField(j, "pitch", pitch);
    ReadField(j, "loop", loop);
    ReadField(j, "playOnAwake", playOnAwake);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    auto& dev = AudioDevice::Current();
    if (voice_) dev.Stop(voice_);
    voice_ = clip ? dev.Play(clip, volume, pitch, loop) : 0;
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() { return voice_ && AudioDevice::Current().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) return;
    // Counting first prunes finished voices, so the front is the oldest one-shot still sounding.
    if (activeOneShots() >= kMaxOneShots) {
        AudioDevice::Current().Stop(oneShots_.front());
        oneShots_.erase(oneShots_.begin());
    }
    // The volume is fixed at the start: 0.5 with a scale of 0.5 plays at 0.25. Later SetVolume
    // calls reach only the main voice.
    oneShots_.push_back(AudioDevice::Current().Play(c, volume * volumeScale, pitch, false));
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_) AudioDevice::Current().SetVolume(voice_, v);
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    if (voice_) AudioDevice::Current().SetPitch(voice_, p);
}

int AudioSource::activeOneShots() {
    auto& dev = AudioDevice::Current();
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](VoiceId v) { return !dev.IsPlaying(v); }),
                    oneShots_.end());
    return static_cast<int>(oneShots_.size());
}

void AudioSource::OnDestroy() {
    Stop();
    for (VoiceId v : oneShots_) AudioDevice::Current().Stop(v);
    oneShots_.clear();
}

}  // namespace engine
