#include "engine/audio/AudioClip.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {
namespace {
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
constexpr uint32_t kMaxSampleRate = 768000;

// The format and the data chunk of a RIFF/WAVE image of 16-bit PCM; false for anything else.
struct WavLayout {
    int channels = 0, rate = 0;
    size_t data = 0, size = 0;
};
bool ParseWav(const uint8_t* b, size_t n, WavLayout& out) {
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return false;
    int bits = 0;
    size_t pos = 12;
    while (pos + 8 <= n) {
        uint32_t size = U32(&b[pos + 4]);
        size_t body = pos + 8;
        if (size > n - body) return false;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
            if (U16(&b[body]) != 1) return false;  // PCM only
            out.channels = U16(&b[body + 2]);
            // No real recording goes past this rate; a larger number is a damaged header.
            uint32_t rate = U32(&b[body + 4]);
            if (rate > kMaxSampleRate) return false;
            out.rate = static_cast<int>(rate);
            bits = U16(&b[body + 14]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (bits != 16 || out.channels < 1 || out.channels > 2 || out.rate <= 0) return false;
            out.data = body;
            out.size = size / 2 * 2;
            return true;
        }
        pos = body + size + (size & 1);
    }
    return false;
}

std::vector<int16_t> Samples(const uint8_t* b, const WavLayout& w) {
    std::vector<int16_t> samples(w.size / 2);
    // An empty data chunk leaves the vector without storage, which memcpy must not be handed.
    if (!samples.empty()) std::memcpy(samples.data(), b + w.data, w.size);
    return samples;
}
}  // namespace

// The count is taken from the member, since the parameter has been moved from; this needs samples_
// declared before sampleCount_.
AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate), sampleCount_(samples_.size()) {}

float AudioClip::length() const {
    if (channels_ <= 0 || sampleRate_ <= 0) return 0;
    return static_cast<float>(static_cast<double>(sampleCount_) / (static_cast<double>(channels_) * sampleRate_));
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (samples_.empty() && sampleCount_ > 0 && !file_.empty()) {
        // A file changed since the clip was loaded gives no samples rather than other ones.
        auto bytes = Resources::ReadFile(file_);
        WavLayout w;
        if (bytes && ParseWav(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), w) &&
            w.channels == channels_ && w.rate == sampleRate_ && w.size / 2 == sampleCount_)
            samples_ = Samples(reinterpret_cast<const uint8_t*>(bytes->data()), w);
    }
    return samples_;
}

// Swapping with a temporary gives the storage back, where clear() would keep the capacity.
// Pointers into the samples do not survive this.
void AudioClip::ReleaseSamples() {
    if (!file_.empty()) std::vector<int16_t>().swap(samples_);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& b) {
    WavLayout w;
    if (!ParseWav(b.data(), b.size(), w)) return nullptr;
    return std::make_shared<AudioClip>(Samples(b.data(), w), w.channels, w.rate);
}

namespace {
// The clips loaded from files, by their sound: one sound kept at two paths (the ball's roll and the
// game's) is one clip, so the audio backend holds it once.
struct LoadedSound {
    size_t hash;
    int channels, rate;
    size_t size;
    std::weak_ptr<AudioClip> clip;
    std::filesystem::path file;
};
std::vector<LoadedSound>& LoadedSounds() {
    static std::vector<LoadedSound> loaded;
    return loaded;
}

std::string_view DataChunk(const std::string& bytes, const WavLayout& w) {
    return std::string_view(bytes).substr(w.data, w.size);
}

// A live clip of the same sound, or null.
std::shared_ptr<AudioClip> SameSound(size_t hash, const WavLayout& w, std::string_view data) {
    auto& loaded = LoadedSounds();
    std::erase_if(loaded, [](const LoadedSound& l) { return l.clip.expired(); });
    for (const LoadedSound& l : loaded) {
        if (l.hash != hash || l.channels != w.channels || l.rate != w.rate || l.size != w.size) continue;
        // Equal hashes of unequal sounds are rare but possible: the other file decides.
        auto other = Resources::ReadFile(l.file);
        WavLayout ow;
        if (other && ParseWav(reinterpret_cast<const uint8_t*>(other->data()), other->size(), ow) &&
            DataChunk(*other, ow) == data)
            if (auto clip = l.clip.lock()) return clip;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) return nullptr;
    WavLayout w;
    if (!ParseWav(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), w)) return nullptr;
    const std::string_view data = DataChunk(*bytes, w);
    const size_t hash = std::hash<std::string_view>{}(data);
    if (auto same = SameSound(hash, w, data)) return same;
    auto clip = std::make_shared<AudioClip>(std::vector<int16_t>{}, w.channels, w.rate);
    clip->sampleCount_ = w.size / 2;
    clip->file_ = file;
    LoadedSounds().push_back({hash, w.channels, w.rate, w.size, clip, file});
    return clip;
}

}  // namespace engine
