/*
 * Decodes PNG files to RGBA8 and encodes SDL surfaces to PNG through libpng's simplified API,
 * where one png_image carries the size, format and error text from call to call. Decode reads the
 * header, checks the size and only then allocates the pixels. Encode first converts the surface to
 * a byte order libpng takes.
 */
#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <png.h>

namespace engine {

bool PngCodec::Decode(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                      std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        why = image.message;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        // A successful begin_read leaves libpng holding the file and its read state; leaving
        // before finish_read means freeing them here.
        png_image_free(&image);
        why = "its size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is out of range";
        return false;
    }
    // Eight bits a channel as stored, whatever the file's own form (palette, grey, 16 bits).
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        why = image.message;
        rgba.clear();
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

bool PngCodec::Encode(SDL_Surface* surface, const std::string& path, std::string& why) {
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine, RGB24 is R, G, B on any.
    SDL_Surface* bytes =
        SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB24, 0);
    if (!bytes) {
        why = SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bytes->w);
    image.height = static_cast<png_uint_32>(bytes->h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    SDL_LockSurface(bytes);
    // The pitch is passed because SDL pads rows: three RGB pixels are 9 bytes but take a 12-byte
    // row.
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, bytes->pixels, bytes->pitch, nullptr) != 0;
    SDL_UnlockSurface(bytes);
    SDL_FreeSurface(bytes);
    if (!ok) why = image.message;
    return ok;
}

}  // namespace engine
