/*
 * Holds RGBA pictures, given in memory or read from PNG files. Loading a file reads just its size
 * from the header; pixels() decodes it on first use, and ReleasePixels lets the memory go until a
 * later call decodes it again. Empty pixels_ together with a set file_ marks a picture that is not
 * decoded.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/resources/Resources.h"

#include <cstring>
#include <fstream>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {}

namespace {
bool ReadRgba(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& px) {
    std::string why;
    if (PngCodec::Decode(file, width, height, px, why)) return true;
    Log::Warning("render", "cannot decode the picture ", file.string(), ": ", why);
    return false;
}

// The size a PNG's header gives, without decoding the picture.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes hold the signature (0-7), the first chunk's length (8-11), its name IHDR
    // (12-15), then width and height, big-endian: 00 00 02 80 is 640.
    if (std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char* p) {
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    };
    uint32_t w = be32(b + 16), h = be32(b + 20);
    constexpr uint32_t kMaxSide = 16384;
    // The cap also keeps both values within int for the casts below.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

std::shared_ptr<Texture> Texture::StandIn() {
    // Built on the first call and shared by all callers after it.
    static const std::shared_ptr<Texture> standIn = [] {
        constexpr int kSize = 8;
        std::vector<uint8_t> px(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
                // Blocks of 2 x 2 pixels alternate: x 0-1, y 0-1 is magenta, x 2-3 beside it
                // black.
                bool lit = ((x / 2) + (y / 2)) % 2 == 0;
                p[0] = lit ? 255 : 0;
                p[1] = 0;
                p[2] = lit ? 255 : 0;
                p[3] = 255;
            }
        return std::make_shared<Texture>(kSize, kSize, std::move(px), "stand-in");
    }();
    return standIn;
}

std::shared_ptr<Texture> Texture::LoadOrStandIn(std::string_view path) {
    std::shared_ptr<Texture> tex = Resources::Load<Texture>(path);
    return tex ? tex : StandIn();
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::filesystem::path& file) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // A PNG is decoded when its pixels are first wanted: a headless game never wants them, and the
    // table's pictures are loaded again for every game.
    if (!PngSize(file, w, h)) return nullptr;
    auto tex = std::make_shared<Texture>(w, h, std::move(px), file.stem().string());
    tex->file_ = file;
    return tex;
}

// A failed decode leaves pixels_ empty, so the next call tries again.
const std::vector<uint8_t>& Texture::pixels() const {
    if (pixels_.empty() && !file_.empty()) {
        int w = 0, h = 0;
        // A file changed or gone since the first load leaves the pixels empty rather than mismatched.
        if (!ReadRgba(file_, w, h, pixels_) || w != width_ || h != height_) pixels_.clear();
    }
    return pixels_;
}

void Texture::ReleasePixels() {
    // Swapping with an empty vector frees the memory, which clear() need not do. A picture without
    // a file is kept, since it could not be decoded again.
    if (!file_.empty()) std::vector<uint8_t>().swap(pixels_);
}

}  // namespace engine
