/*
 * Turns strings into white textures with the glyphs' coverage as alpha, and caches them by text,
 * pixel size and weight. Get answers from the cache, or renders, uploads and stores a new texture,
 * stamping it with the frame counter. EndFrame advances that counter and drops stale textures.
 * Textures are made and deleted through GL, so its context must be current, in the destructor too.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace engine {
namespace {
// Counted in EndFrame calls: a texture last used at frame 10 survives frame 190 and is dropped at
// 191.
constexpr long kKeepFrames = 180;
}

TextRenderer::TextRenderer() {
    // SDL_ttf counts its starts; this renderer holds one of its own and gives back just that one.
    if (TTF_Init() != 0) {
        Log::Error("render", "SDL_ttf unavailable (", TTF_GetError(), "); texts are not drawn");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(kRegularFont, ec)) {
        Log::Error("render", "font ", kRegularFont, " missing; texts are not drawn");
        TTF_Quit();
        return;
    }
    ready_ = true;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_) glDeleteTextures(1, &e.tex.id);
    // Faces have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [bold, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
    if (ready_) TTF_Quit();
}

// Each weight's face is opened once; a failed open is remembered as null and not retried. Bold
// falls back to the regular font, and another size resizes the shared face.
TTF_Font* TextRenderer::Font(int size, bool bold) {
    auto [it, fresh] = fonts_.try_emplace(bold);
    Face& face = it->second;
    if (fresh) {
        face.font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, size);
        if (!face.font && bold) face.font = TTF_OpenFont(kRegularFont, size);
        face.size = size;
    }
    if (!face.font) return nullptr;
    if (face.size != size) {
        if (TTF_SetFontSize(face.font, size) != 0) return nullptr;
        face.size = size;
    }
    return face.font;
}

const TextRenderer::Texture* TextRenderer::Get(const std::string& text, float size, bool bold) {
    if (!ready_ || text.empty()) return nullptr;
    // Rounded before the lookup, so sizes 17.6 and 18.2 share one 18 pixel texture.
    int px = std::max(1, static_cast<int>(std::lround(size)));
    Key key{text, px, bold};
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.tex;
    }
    TTF_Font* font = Font(px, bold);
    if (!font) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // Blended glyphs are white everywhere; only their alpha says anything. They are kept as white
    // with that alpha (luminance-alpha): WebGL has no texture swizzle to spread one red channel.
    std::vector<uint8_t> coverage(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 2, 255);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so they are stepped by pitch, not by width.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            coverage[(static_cast<size_t>(y) * static_cast<size_t>(rgba->w) + static_cast<size_t>(x)) * 2 + 1] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    Entry e;
    e.tex.width = rgba->w;
    e.tex.height = rgba->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(rgba);
    glGenTextures(1, &e.tex.id);
    glBindTexture(GL_TEXTURE_2D, e.tex.id);
    // Rows are packed at two bytes a pixel: a width of 5 gives 10 bytes, which the default
    // alignment of 4 would read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, e.tex.width, e.tex.height, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, coverage.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Map nodes do not move, so the pointer stays good until the entry is dropped.
    return &cache_.emplace(std::move(key), e).first->second.tex;
}

size_t TextRenderer::textureBytes() const {
    size_t n = 0;
    for (const auto& [key, e] : cache_) n += static_cast<size_t>(e.tex.width) * static_cast<size_t>(e.tex.height);
    return n;
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.tex.id);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
