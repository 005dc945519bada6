/*
 * Draws a finished autoplay run as two PNG pictures, a density map of the landings and a bar chart
 * of the scores. Each writer first measures its data to fix the scale, then creates a Picture,
 * checks ok() and paints back to front, since later strokes cover earlier ones. Picture holds the
 * SDL surface and the fonts opened for it until the writer returns. Coordinates are pixels, with y
 * growing downwards.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextRenderer.h"
#include "main/AutoplayJobs.h"

namespace pellark {
namespace {

struct Rgb {
    float r, g, b;
};

// A picture to draw into, with text in the game's font.
class Picture {
public:
    // The surface may be null afterwards, so ok() comes before any other call: even width() reads
    // through it. TTF_WasInit gives 0 when the library is not running and TTF_Init gives 0 on
    // success, so ownsTtf_ marks a start made here.
    Picture(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        if (TTF_WasInit() == 0 && TTF_Init() == 0) ownsTtf_ = true;
    }
    // Fonts have to be closed before TTF_Quit, and a library that was already running is left
    // running for its other users.
    ~Picture() {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
        if (surface_) SDL_FreeSurface(surface_);
        if (ownsTtf_) TTF_Quit();
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    void Fill(Rgb c) { Rect(0, 0, width(), height(), c); }
    void Rect(int x, int y, int w, int h, Rgb c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(surface_, &r, SDL_MapRGB(surface_->format, Byte(c.r), Byte(c.g), Byte(c.b)));
    }
    // Pixels outside the picture are dropped, so Ring may cross the edges. RGBA32 keeps the bytes
    // in the order red, green, blue, alpha on any machine; pitch is the row length in bytes.
    void Blend(int x, int y, Rgb c, float a) {
        if (x < 0 || y < 0 || x >= width() || y >= height() || a <= 0) return;
        auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        a = std::min(a, 1.0f);
        p[0] = static_cast<uint8_t>(p[0] + (Byte(c.r) - p[0]) * a);
        p[1] = static_cast<uint8_t>(p[1] + (Byte(c.g) - p[1]) * a);
        p[2] = static_cast<uint8_t>(p[2] + (Byte(c.b) - p[2]) * a);
        p[3] = 255;
    }
    void Ring(float cx, float cy, float radius, float thickness, Rgb c) {
        int r = static_cast<int>(radius + thickness) + 2;
        for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
            for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
                // d is the distance from the pixel's centre to the circle line, and the weight
                // fades over one pixel for a smooth edge. With thickness 3 it is 1 up to d = 1,
                // 0.5 at d = 1.5 and 0 from d = 2.
                float d = std::abs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius);
                Blend(x, y, c, std::clamp(thickness * 0.5f + 0.5f - d, 0.0f, 1.0f));
            }
    }
    // `align`: -1 left of x, 0 centred on it, 1 right of it.
    void Text(const std::string& text, int x, int y, int size, Rgb c, int align = 0) {
        TTF_Font* font = Font(size);
        if (!font) return;
        SDL_Color colour{Byte(c.r), Byte(c.g), Byte(c.b), 255};
        SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
        if (!t) return;
        // x is the text's left edge for a negative align, its centre for 0 and its right edge for
        // a positive one; y is the middle of its height.
        SDL_Rect at{align < 0 ? x : align == 0 ? x - t->w / 2 : x - t->w, y - t->h / 2, t->w, t->h};
        SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(t, nullptr, surface_, &at);
        SDL_FreeSurface(t);
    }
    bool Save(const std::string& path) {
        std::string why;
        if (engine::PngFile::Save(surface_, path, why)) return true;
        engine::Log::Error("autoplay", "cannot write ", path, ": ", why);
        return false;
    }

private:
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
    TTF_Font* Font(int size) {
        for (auto& [s, f] : fonts_)
            if (s == size) return f;
        TTF_Font* f = TTF_OpenFont(engine::TextRenderer::kBoldFont, size);
        // A font that failed to open is not kept, so the next Text of that size tries again.
        if (f) fonts_.emplace_back(size, f);
        return f;
    }
    SDL_Surface* surface_;
    std::vector<std::pair<int, TTF_Font*>> fonts_;
    bool ownsTtf_ = false;
};

// Dark blue through red and yellow to white as the density rises.
Rgb Heat(float t) {
    const Rgb stops[] = {{0.05f, 0.05f, 0.25f}, {0.55f, 0.05f, 0.55f}, {0.95f, 0.25f, 0.1f}, {1.0f, 0.85f, 0.1f},
                         {1.0f, 1.0f, 1.0f}};
    t = std::clamp(t, 0.0f, 1.0f) * 4;
    // The cap at 3 keeps stops[i + 1] inside the array: t = 1 becomes 4, giving i = 3 and f = 1,
    // which is exactly white.
    int i = std::min(static_cast<int>(t), 3);
    float f = t - i;
    return {stops[i].r + (stops[i + 1].r - stops[i].r) * f, stops[i].g + (stops[i + 1].g - stops[i].g) * f,
            stops[i].b + (stops[i + 1].b - stops[i].b) * f};
}

}  // namespace

bool WriteHeatmap(const RunRecord& run, const std::string& path) {
    // The table from above: across the lane left to right, the far end (the backboard) at the top.
    float minX = -0.55f, maxX = 0.55f, minZ = 1e9f, maxZ = -1e9f;
    for (const auto& h : run.holes) {
        minZ = std::min(minZ, h.z);
        maxZ = std::max(maxZ, h.z);
    }
    for (const auto& [g, r] : run.games)
        for (const Landing& l : r.landings) {
            minX = std::min(minX, l.x);
            maxX = std::max(maxX, l.x);
            minZ = std::min(minZ, l.z);
            maxZ = std::max(maxZ, l.z);
        }
    // The bounds still cross only if there was neither a hole nor a landing; holes alone are
    // enough for a picture.
    if (minZ > maxZ) {
        engine::Log::Error("autoplay", "no landings to draw in ", path);
        return false;
    }
    const float margin = 0.15f;
    // The margin also gives the picture some height when all z are equal: with the default x
    // range, 0.3 * 600 / 1.4 makes 128 rows.
    minX -= margin, maxX += margin, minZ -= margin, maxZ += margin;
    const int width = 600, top = 60, bottom = 40;
    const float scale = width / (maxX - minX);
    const int tableH = static_cast<int>((maxZ - minZ) * scale);
    Picture pic(width, tableH + top + bottom);
    if (!pic.ok()) return false;
    pic.Fill({0.05f, 0.05f, 0.12f});
    auto px = [&](float x) { return (x - minX) * scale; };
    auto py = [&](float z) { return top + (z - minZ) * scale; };
    // Density: every landing a soft splat, shown on a square-root scale so rare spots still show.
    std::vector<float> density(static_cast<size_t>(width) * tableH, 0);
    const float sigma = 0.025f * scale;
    // Past three sigmas a splat has fallen to about 1% of its centre, so cutting it there leaves
    // no visible edge.
    const int reach = static_cast<int>(sigma * 3);
    size_t landings = 0;
    for (const auto& [g, r] : run.games)
        for (const Landing& l : r.landings) {
            ++landings;
            // py counts from the top of the picture, while the density grid starts below the title
            // band, hence the subtraction.
            int cx = static_cast<int>(px(l.x)), cy = static_cast<int>(py(l.z)) - top;
            for (int y = std::max(0, cy - reach); y < std::min(tableH, cy + reach + 1); ++y)
                for (int x = std::max(0, cx - reach); x < std::min(width, cx + reach + 1); ++x) {
                    float d2 = static_cast<float>((x - cx) * (x - cx) + (y - cy) * (y - cy));
                    density[static_cast<size_t>(y) * width + x] += std::exp(-d2 / (2 * sigma * sigma));
                }
        }
    float peak = *std::max_element(density.begin(), density.end());
    for (int y = 0; y < tableH; ++y)
        for (int x = 0; x < width; ++x) {
            // A spot with 4% of the peak density gets v = 0.2. Without landings the peak is 0 and
            // the whole table takes the darkest colour.
            float v = peak > 0 ? std::sqrt(density[static_cast<size_t>(y) * width + x] / peak) : 0;
            pic.Blend(x, y + top, Heat(v), 1);
        }
    for (const auto& h : run.holes) {
        pic.Ring(px(h.x), py(h.z), 0.055f * scale, 3, {1, 1, 1});
        pic.Text(std::to_string(h.points), static_cast<int>(px(h.x)), static_cast<int>(py(h.z) - 0.09f * scale), 18,
                 {1, 1, 1});
    }
    pic.Text("Where " + std::to_string(landings) + " throws ended (" + std::to_string(run.games.size()) + " games)",
             width / 2, top / 2, 20, {1, 1, 1});
    pic.Text("the table from above, backboard at the top; brighter: more balls", width / 2,
             tableH + top + bottom / 2, 14, {0.7f, 0.7f, 0.8f});
    return pic.Save(path);
}

bool WriteHistogram(const RunRecord& run, unsigned long seed, const std::string& path) {
    if (run.games.empty()) {
        engine::Log::Error("autoplay", "no games to draw in ", path);
        return false;
    }
    int maxScore = 0;
    for (const auto& [g, r] : run.games) maxScore = std::max(maxScore, r.score);
    // Rounds a twentieth of the best score up to a multiple of 50, and at least 50. For 1930 that
    // is 96, then 145 / 50 * 50 = 100, which makes 20 bins; for 0 it is one bin of 50.
    const int binWidth = std::max(50, (maxScore / 20 + 49) / 50 * 50);
    const int bins = maxScore / binWidth + 1;
    std::vector<int> counts(static_cast<size_t>(bins), 0);
    // The best score lands in the last bin, because bins was derived from the same division.
    for (const auto& [g, r] : run.games) ++counts[static_cast<size_t>(r.score / binWidth)];
    const int peak = *std::max_element(counts.begin(), counts.end());
    const int width = 800, height = 480, left = 70, right = 20, top = 60, bottom = 70;
    Picture pic(width, height);
    if (!pic.ok()) return false;
    pic.Fill({0.97f, 0.97f, 0.95f});
    const int plotW = width - left - right, plotH = height - top - bottom;
    const float barW = static_cast<float>(plotW) / bins;
    for (int i = 0; i < bins; ++i) {
        int h = peak > 0 ? counts[static_cast<size_t>(i)] * plotH / peak : 0;
        // Each bar's place is computed from the float width, so rounding does not add up across
        // the plot.
        int x = left + static_cast<int>(i * barW);
        pic.Rect(x + 1, top + plotH - h, std::max(1, static_cast<int>(barW) - 2), h, {0.2f, 0.45f, 0.8f});
        if (bins <= 24 || i % ((bins + 23) / 24) == 0)
            pic.Text(std::to_string(i * binWidth), x + static_cast<int>(barW / 2), top + plotH + 14, 12,
                     {0.2f, 0.2f, 0.2f});
    }
    pic.Rect(left, top + plotH, plotW, 2, {0.2f, 0.2f, 0.2f});
    pic.Rect(left, top, 2, plotH, {0.2f, 0.2f, 0.2f});
    for (int k = 0; k <= 4; ++k) {
        // The marks sit at exact quarters but their labels round down: a peak of 10 reads 0, 2, 5,
        // 7, 10.
        int v = peak * k / 4;
        pic.Text(std::to_string(v), left - 8, top + plotH - plotH * k / 4, 12, {0.2f, 0.2f, 0.2f}, 1);
    }
    pic.Text("Scores of " + std::to_string(run.games.size()) + " games, seed " + std::to_string(seed), width / 2,
             top / 2, 20, {0.1f, 0.1f, 0.1f});
    pic.Text("score (bins of " + std::to_string(binWidth) + " points)", width / 2, height - bottom / 3, 14,
             {0.3f, 0.3f, 0.3f});
    return pic.Save(path);
}

}  // namespace pellark
