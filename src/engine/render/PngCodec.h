#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// Turns PNG files into RGBA8 pixels and pictures into PNG files. On the desktop this is libpng
// itself: SDL2_image would bring its TIFF, WebP and JPEG decoders and their libraries into every
// running game for pictures that are all PNGs. The browser build has SDL2_image built with its own
// small decoder and uses that (browser/PngCodec.cpp).
class PngCodec {
public:
    // The largest width or height taken: a damaged header must not ask for gigabytes.
    static constexpr uint32_t kMaxSide = 16384;

    // The picture in `file` as RGBA8 rows from the top; false, with the reason in `why`, when it is
    // not a PNG that decodes.
    static bool Decode(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                       std::string& why);
    // Writes the surface to `path` as it stands (no temporary file: PngFile::Save sees to that), with
    // an alpha channel when the surface has one.
    static bool Encode(SDL_Surface* surface, const std::string& path, std::string& why);
};

}  // namespace engine
