/*
 * Plays clips through a pool of OpenAL sources that Open creates up front. Play fetches or uploads
 * the clip's buffer, picks a slot, clears it and starts it, then returns a voice id. The other
 * calls find the slot by that id, and an id whose slot has been released or reused matches nothing
 * and is ignored. Update drops finished voices along with their hold on the clip, after which the
 * clip's buffer can go.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

// An early return destroys the half-built device, and the destructor copes because each part it
// frees is either still empty or checked for null.
std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string& error) {
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice);
    d->device_ = alcOpenDevice(nullptr);
    if (!d->device_) {
        error = "no audio output device";
        return nullptr;
    }
    d->context_ = alcCreateContext(d->device_, nullptr);
    if (!d->context_ || !alcMakeContextCurrent(d->context_)) {
        error = "cannot start OpenAL on the audio device";
        return nullptr;
    }
    // Clears any older error, so the check in the loop sees only its own call.
    alGetError();
    for (int i = 0; i < kMaxSources; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        // Running out early is fine: the pool is then just smaller than kMaxSources.
        if (alGetError() != AL_NO_ERROR) break;
        // Every sound of the game is heard as if at the listener: no panning, no fall-off.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0);
        Slot slot;
        slot.source = s;
        d->sources_.push_back(std::move(slot));
    }
    if (d->sources_.empty()) {
        error = "OpenAL gave no sound sources";
        return nullptr;
    }
    return d;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    for (Slot& s : sources_) {
        alSourceStop(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        alDeleteSources(1, &s.source);
    }
    for (auto& [ptr, b] : buffers_) {
        alDeleteBuffers(1, &b.id);
        // A clip may outlive the device, and the id it carries means nothing afterwards.
        if (auto c = b.clip.lock()) c->backendBuffer = 0;
    }
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

// Paused counts as active; otherwise Update would release every paused voice.
bool OpenAlAudioDevice::Active(const Slot& s) const {
    if (!s.voice) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlAudioDevice::Release(Slot& s) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    // Without this, a reused source would still be on the resume list and SetPaused(false) would
    // start it for the wrong sound.
    pausedByUs_.erase(std::remove(pausedByUs_.begin(), pausedByUs_.end(), s.source), pausedByUs_.end());
    s.voice = 0;
    s.clip.reset();
}

OpenAlAudioDevice::Slot* OpenAlAudioDevice::Find(VoiceId v) {
    if (!v) return nullptr;
    for (Slot& s : sources_)
        if (s.voice == v) return &s;
    return nullptr;
}

OpenAlAudioDevice::Slot& OpenAlAudioDevice::FreeSlot() {
    for (Slot& s : sources_)
        if (!Active(s)) return s;
    // All busy: the oldest one-shot goes first; loops only when nothing else is left.
    auto older = [](const Slot& a, const Slot& b) {
        // A one-shot sorts before any loop. With a loop started at 1 and one-shots at 5 and 9, the
        // one-shot from 5 is taken.
        if (a.loop != b.loop) return !a.loop;
        return a.startedAt < b.startedAt;
    };
    return *std::min_element(sources_.begin(), sources_.end(), older);
}

unsigned OpenAlAudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // A new clip can be allocated at the address of one that died, so the pointer alone proves
        // nothing. Unless the weak pointer leads to this very clip, the buffer holds the old sound
        // and is replaced.
        if (it->second.clip.lock() == clip) return it->second.id;
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    // This check must follow the lookup, since a clip gives up its samples once uploaded.
    // Returning 0 makes Play return 0 too.
    if (clip->samples().empty() || clip->sampleRate() <= 0 || (clip->channels() != 1 && clip->channels() != 2))
        return 0;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    clip->backendBuffer = id;
    // OpenAL keeps its own copy of the samples.
    clip->ReleaseSamples();
    buffers_[clip.get()] = {clip, id};
    return id;
}

VoiceId OpenAlAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    unsigned buffer = BufferFor(clip);
    if (!buffer) return 0;
    Slot& s = FreeSlot();
    Release(s);
    alSourcei(s.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(s.source, AL_GAIN, std::max(volume, 0.0f));
    alSourcef(s.source, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(s.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(s.source);
    // Started and then paused, so that its state is AL_PAUSED and Active holds. A source never
    // started would look finished to Update.
    if (paused_) {
        alSourcePause(s.source);
        pausedByUs_.push_back(s.source);
    }
    // Ids count up from 1, which leaves 0 to mean no voice.
    s.voice = nextVoice_++;
    s.loop = loop;
    s.startedAt = ++playCounter_;
    s.clip = clip;
    return s.voice;
}

void OpenAlAudioDevice::Stop(VoiceId v) {
    if (Slot* s = Find(v)) Release(*s);
}

bool OpenAlAudioDevice::IsPlaying(VoiceId v) {
    Slot* s = Find(v);
    return s && Active(*s);
}

void OpenAlAudioDevice::SetVolume(VoiceId v, float volume) {
    if (Slot* s = Find(v)) alSourcef(s->source, AL_GAIN, std::max(volume, 0.0f));
}

void OpenAlAudioDevice::SetPitch(VoiceId v, float pitch) {
    if (Slot* s = Find(v)) alSourcef(s->source, AL_PITCH, std::max(pitch, 0.01f));
}

void OpenAlAudioDevice::SetPaused(bool p) {
    if (p == paused_) return;
    paused_ = p;
    if (p) {
        pausedByUs_.clear();
        for (Slot& s : sources_) {
            ALint state = AL_STOPPED;
            // Only sources really playing are noted, since alSourcePlayv would start a finished
            // one again from its beginning.
            alGetSourcei(s.source, AL_SOURCE_STATE, &state);
            if (s.voice && state == AL_PLAYING) pausedByUs_.push_back(s.source);
        }
        if (!pausedByUs_.empty()) alSourcePausev(static_cast<ALsizei>(pausedByUs_.size()), pausedByUs_.data());
    } else {
        if (!pausedByUs_.empty()) alSourcePlayv(static_cast<ALsizei>(pausedByUs_.size()), pausedByUs_.data());
        pausedByUs_.clear();
    }
}

void OpenAlAudioDevice::Update() {
    // Slots first: a clip held only by its finished slot expires here, so the loop below can free
    // its buffer in the same call.
    for (Slot& s : sources_)
        if (s.voice && !Active(s)) Release(s);
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
