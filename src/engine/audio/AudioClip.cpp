#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/resources/Resources.h"

namespace engine {
namespace {
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

float AudioClip::length() const {
    if (channels_ <= 0 || sampleRate_ <= 0) return 0;
    return static_cast<float>(samples_.size()) / static_cast<float>(channels_ * sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = U32(&b[pos + 4]);
        size_t body = pos + 8;
        if (size > b.size() - body) return nullptr;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
            if (U16(&b[body]) != 1) return nullptr;  // PCM only
            channels = U16(&b[body + 2]);
            rate = static_cast<int>(U32(&b[body + 4]));
            bits = U16(&b[body + 14]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (bits != 16 || channels < 1 || channels > 2 || rate <= 0) return nullptr;
            std::vector<int16_t> samples(size / 2);
            std::memcpy(samples.data(), &b[body], samples.size() * 2);
            return std::make_shared<AudioClip>(std::move(samples), channels, rate);
        }
        pos = body + size + (size & 1);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return nullptr;
    return FromWav(std::vector<uint8_t>(text->begin(), text->end()));
}

}  // namespace engine
