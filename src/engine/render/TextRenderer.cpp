#include "engine/render/TextRenderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {
constexpr long kKeepFrames = 180;
}

TextRenderer::TextRenderer() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "renderer: SDL_ttf unavailable (%s); texts are not drawn\n", TTF_GetError());
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(kRegularFont, ec)) {
        std::fprintf(stderr, "renderer: font %s missing; texts are not drawn\n", kRegularFont);
        TTF_Quit();
        return;
    }
    ready_ = true;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache_) glDeleteTextures(1, &e.tex.id);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFont : kRegularFont, size);
    if (!f && bold) f = TTF_OpenFont(kRegularFont, size);
    fonts_[key] = f;
    return f;
}

const TextRenderer::Texture* TextRenderer::Get(const std::string& text, float size, bool bold) {
    if (!ready_ || text.empty()) return nullptr;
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
    Entry e;
    e.tex.width = rgba->w;
    e.tex.height = rgba->h;
    e.lastUsed = frame_;
    glGenTextures(1, &e.tex.id);
    glBindTexture(GL_TEXTURE_2D, e.tex.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SDL_LockSurface(rgba);
    // 32-bit rows are never padded, so the pitch is width × 4 as GL expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &cache_.emplace(std::move(key), e).first->second.tex;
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
