// Feeds arbitrary bytes to the WAV reader, both ways the game reads a sound: whole from memory, and as a
// file whose header is read at load and whose samples are read when first played.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_wav: %s\n", what);
        std::abort();
    }
}

const std::filesystem::path& Scratch() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pellark-fuzz-wav-" + std::to_string(getpid()) + ".wav");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::FromWav(bytes);
    if (clip) {
        Require(clip->channels() == 1 || clip->channels() == 2, "a clip with neither one nor two channels");
        Require(clip->sampleRate() > 0, "a clip without a sample rate");
        Require(clip->samples().size() * 2 <= size, "more samples than the file has bytes");
        Require(std::isfinite(clip->length()) && clip->length() >= 0, "a clip of no sensible length");
    }
    {
        std::ofstream out(Scratch(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::shared_ptr<engine::AudioClip> lazy = engine::AudioClip::LoadFromFile(Scratch());
    Require(!lazy == !clip, "the file and the bytes disagree on whether this is a sound");
    if (lazy) {
        Require(lazy->samples() == clip->samples(), "the lazily read samples differ");
        lazy->ReleaseSamples();
        Require(lazy->samples() == clip->samples(), "the samples read again differ");
    }
    return 0;
}
