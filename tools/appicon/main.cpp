// Draws the game's application icon (a shaded ball on the lane green) at one size into a PNG:
//   pellark_appicon SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Coverage of a pixel by a shape given its signed distance in pixels (negative inside).
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pellark_appicon SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 8 || size > 2048) {
        std::fprintf(stderr, "pellark_appicon: size must be 8 to 2048\n");
        return 2;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 1;
    const float n = static_cast<float>(size);
    const Rgb laneTop{0.16f, 0.55f, 0.27f}, laneBottom{0.07f, 0.33f, 0.16f};
    const Rgb ballLit{1.0f, 0.72f, 0.30f}, ballShade{0.78f, 0.30f, 0.05f}, rim{1.0f, 1.0f, 1.0f};
    const float corner = n * 0.18f, half = n * 0.5f;
    const float bx = n * 0.5f, by = n * 0.63f, br = n * 0.25f;
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // A rounded square: the lane seen from the throwing line, a hole ring at the far end.
            const float qx = std::max(std::abs(fx - half) - (half - corner), 0.0f);
            const float qy = std::max(std::abs(fy - half) - (half - corner), 0.0f);
            const float square = std::sqrt(qx * qx + qy * qy) - corner;
            Rgb c = Mix(laneTop, laneBottom, fy / n);
            const float ring = std::abs(std::hypot(fx - half, fy - n * 0.21f) - n * 0.09f) - n * 0.022f;
            c = Mix(c, rim, Cover(ring) * 0.85f);
            // The ball: lit from the upper left, with a soft shadow under it.
            const float shadow = std::hypot((fx - bx) / 1.15f, (fy - by - br * 0.9f) * 3.0f) - br;
            c = Mix(c, {0, 0, 0}, Cover(shadow / (n * 0.02f)) * 0.35f);
            const float d = std::hypot(fx - bx, fy - by);
            if (d < br + 1) {
                const float lx = (fx - bx) / br, ly = (fy - by) / br;
                const float lit = std::clamp(1.0f - std::hypot(lx + 0.35f, ly + 0.4f) * 0.8f, 0.0f, 1.0f);
                Rgb ball = Mix(ballShade, ballLit, lit);
                const float spot = std::hypot(lx + 0.38f, ly + 0.42f);
                ball = Mix(ball, rim, std::clamp(1.0f - spot * 5.0f, 0.0f, 1.0f));
                c = Mix(c, ball, Cover(d - br));
            }
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(Cover(square));
        }
    const int rc = IMG_SavePNG(s, argv[2]);
    SDL_FreeSurface(s);
    if (rc != 0) {
        std::fprintf(stderr, "pellark_appicon: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
