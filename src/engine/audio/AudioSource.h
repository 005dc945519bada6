#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// A sound channel on an object: its own clip (play, stop, loop, volume, pitch) plus one-shots that
// overlap whatever it is playing.
class AudioSource : public Component {
public:
    // One-shots of one source that may sound at once; a new one beyond this stops the oldest, as a
    // mixer with a fixed number of voices would. It also keeps the list short when no frame runs to
    // let sounds end (fixed steps alone, a frozen clock).
    static constexpr int kMaxOneShots = 16;

    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying();
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);
    // Applies volume and pitch changes to what is playing.
    void SetVolume(float v);
    void SetPitch(float p);
    // One-shots started and not yet finished.
    int activeOneShots();

    void Awake() override;
    void OnDestroy() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
};

// The global listener's pause, as the platform sets it.
class AudioListener {
public:
    static bool pause() { return AudioDevice::Current().paused(); }
    static void SetPause(bool p) { AudioDevice::Current().SetPaused(p); }
};

}  // namespace engine
