#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// A sound as 16-bit PCM samples, loaded from a WAV file.
class AudioClip {
public:
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
    const std::vector<int16_t>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    float length() const;  // seconds

    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);
    // Parses a RIFF/WAVE image of 16-bit PCM; null for anything else.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes);
    static constexpr const char* kExtensions[] = {".wav"};

    // Backend-owned handle (an OpenAL buffer), created on first play.
    unsigned backendBuffer = 0;

private:
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace engine
