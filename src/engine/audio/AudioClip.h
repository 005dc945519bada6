#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// A sound as 16-bit PCM samples, loaded from a WAV file. A clip from a file decodes its samples when
// they are first asked for (a silent run never does), and the audio backend lets go of them once it
// holds its own copy; asking again reads the file once more. Files holding the same sound load as one
// clip, so it is held once however many paths name it.
class AudioClip {
public:
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
    const std::vector<int16_t>& samples() const;
    // Frees the samples when they can be read again from the clip's file.
    void ReleaseSamples();
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    float length() const;  // seconds
    // What the samples take wherever they are held (here or in the audio backend), in bytes.
    size_t bytes() const { return sampleCount_ * sizeof(int16_t); }

    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);
    // Parses a RIFF/WAVE image of 16-bit PCM; null for anything else.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes);
    static constexpr const char* kExtensions[] = {".wav"};

    // Backend-owned handle (an OpenAL buffer), created on first play.
    unsigned backendBuffer = 0;

private:
    mutable std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
    size_t sampleCount_;
    std::filesystem::path file_;
};

}  // namespace engine
