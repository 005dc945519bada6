#pragma once
// Sound through OpenAL Soft: one buffer per clip, made on its first play and freed once the clip is
// gone, and a fixed pool of sources, so one-shots overlap. When the pool is full the oldest one-shot
// makes room.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlAudioDevice : public AudioDevice {
public:
    static constexpr int kMaxSources = 32;

    // Null, with the reason in `error`, when no output device can be opened.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& error);
    ~OpenAlAudioDevice() override;

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId v) override;
    bool IsPlaying(VoiceId v) override;
    void SetVolume(VoiceId v, float volume) override;
    void SetPitch(VoiceId v, float pitch) override;
    // Pauses every sound that is playing and resumes exactly those; sounds started while paused wait too.
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }
    // Lets go of finished sounds and frees the buffers of clips nobody holds; once per frame.
    void Update() override;

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    int bufferCount() const { return static_cast<int>(buffers_.size()); }

private:
    struct Slot {
        unsigned source = 0;
        VoiceId voice = 0;  // 0 = free
        bool loop = false;
        unsigned long startedAt = 0;
        std::shared_ptr<AudioClip> clip;  // keeps the buffer alive while it plays
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned id = 0;
    };
    OpenAlAudioDevice() = default;
    Slot* Find(VoiceId v);
    Slot& FreeSlot();
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    bool Active(const Slot& s) const;
    void Release(Slot& s);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::vector<Slot> sources_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<unsigned> pausedByUs_;
    VoiceId nextVoice_ = 1;
    unsigned long playCounter_ = 0;
    bool paused_ = false;
};

}  // namespace engine
