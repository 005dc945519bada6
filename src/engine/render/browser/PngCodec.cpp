/*
 * Decodes an image file into tightly packed rows of four bytes a pixel and writes a surface out as
 * PNG, both through SDL_image. Failures return false with the reason in `why`, and the size and
 * pixel outputs are written only after the last check.
 */
#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

// The browser's form: SDL2_image, built for the page with its own decoder, so the browser build needs
// no libpng of its own.
namespace engine {

bool PngCodec::Decode(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                      std::string& why) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        why = IMG_GetError();
        return false;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || static_cast<uint32_t>(loaded->w) > kMaxSide ||
        static_cast<uint32_t>(loaded->h) > kMaxSide) {
        why = "its size " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + " is out of range";
        SDL_FreeSurface(loaded);
        return false;
    }
    // ABGR8888 names a packed 32-bit value, so on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    SDL_Surface* bytes = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!bytes) {
        why = SDL_GetError();
        return false;
    }
    width = bytes->w;
    height = bytes->h;
    const size_t row = static_cast<size_t>(bytes->w) * 4;
    rgba.assign(row * static_cast<size_t>(bytes->h), 0);
    SDL_LockSurface(bytes);
    // Copied row by row because a surface's pitch may be larger than width times 4, while `rgba`
    // has no padding.
    for (int y = 0; y < bytes->h; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row],
                    static_cast<uint8_t*>(bytes->pixels) + static_cast<size_t>(y) * static_cast<size_t>(bytes->pitch), row);
    SDL_UnlockSurface(bytes);
    SDL_FreeSurface(bytes);
    return true;
}

bool PngCodec::Encode(SDL_Surface* surface, const std::string& path, std::string& why) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        why = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
