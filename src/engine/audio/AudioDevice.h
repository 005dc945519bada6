#pragma once
// Where sound goes. The silent device keeps time like a real one, so a headless game still knows what
// is playing; the OpenAL device makes it heard.
#include <map>
#include <memory>

namespace engine {

class AudioClip;
using VoiceId = unsigned;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId v) = 0;
    virtual bool IsPlaying(VoiceId v) = 0;
    virtual void SetVolume(VoiceId v, float volume) = 0;
    virtual void SetPitch(VoiceId v, float pitch) = 0;
    // The global pause of all output (the platform pauses it when the application goes to the background).
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    virtual void Update() {}

    static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);
};

class SilentAudioDevice : public AudioDevice {
public:
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId v) override { voices_.erase(v); }
    bool IsPlaying(VoiceId v) override;
    void SetVolume(VoiceId v, float volume) override;
    void SetPitch(VoiceId v, float pitch) override;
    void SetPaused(bool p) override;
    bool paused() const override { return paused_; }
    // How many sounds were started in all; tests read it to know what was played.
    unsigned playCount() const { return next_ - 1; }

private:
    struct Voice {
        double start, length;
        float volume, pitch;
        bool loop;
    };
    double Now() const;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0, pausedTotal_ = 0;
};

}  // namespace engine
