/*
 * Turns UTF-8 text into canvases. Each line is rasterised as white with alpha, then tinted and
 * laid over its outline, and the fitting routine renders again at smaller sizes until the text
 * fits its box. Open font handles stay in a process-wide cache that every render draws on and that
 * the Fonts object empties before it shuts SDL_ttf down, so rendering has to happen while a Fonts
 * is alive.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace assetgen {
namespace {

// SDL_ttf shares one FreeType library between its fonts: jobs on several
// threads take turns.
std::mutex& TtfMutex() {
  static std::mutex m;
  return m;
}

// The outline width is part of the key because it is set on the font handle itself: a plain and an
// outlined face of one size need separate handles.
std::map<std::tuple<bool, int, int>, TTF_Font*>& Cache() {
  static std::map<std::tuple<bool, int, int>, TTF_Font*> cache;
  return cache;
}

// The caller must hold TtfMutex, since the cache is read and changed here. A failed open throws
// before anything is stored, so a later call tries again.
TTF_Font* Font(bool bold, int size, int outline) {
  auto& cache = Cache();
  const auto key = std::make_tuple(bold, size, outline);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(bold ? PELLARK_FONT_BOLD : PELLARK_FONT_REGULAR, size);
  if (!font) throw std::runtime_error(std::string("cannot open DejaVu Sans: ") + TTF_GetError());
  // Hinting off: outlines then depend only on FreeType's rasteriser.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  TTF_SetFontKerning(font, 1);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  cache.emplace(key, font);
  return font;
}

// Coverage of one line of text as a canvas of white with alpha.
Canvas RenderLine(const std::string& line, bool bold, int size, int outline) {
  std::lock_guard lock(TtfMutex());
  TTF_Font* font = Font(bold, size, outline);
  // SDL_ttf refuses text of zero width, so an empty line becomes a space. It also gives a blank
  // line its normal height.
  const std::string text = line.empty() ? " " : line;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) throw std::runtime_error(std::string("text render failed: ") + TTF_GetError());
  // RGBA32 puts the bytes in R, G, B, A order on any machine, which is why alpha is read at offset
  // 3 below.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  Canvas c(s->w, s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) c.At(x, y) = {1, 1, 1, row[x * 4 + 3] / 255.0f};
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return c;
}

std::vector<std::string> Lines(const std::string& text) {
  // Starting with one empty line means "" gives one line, and "a\n" gives "a" and an empty one.
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '\n')
      lines.emplace_back();
    else
      lines.back() += ch;
  }
  return lines;
}

}  // namespace

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Handles must be closed before TTF_Quit. The mutex is not taken here, so rendering threads must
  // have finished.
  for (auto& [key, font] : Cache()) TTF_CloseFont(font);
  Cache().clear();
  TTF_Quit();
}

Canvas RenderText(const std::string& utf8, int size, const TextStyle& style) {
  const auto lines = Lines(utf8);
  const int pad = style.outlinePx;
  struct Rendered {
    Canvas fill, outline;
  };
  std::vector<Rendered> parts;
  int width = 0, height = 0;
  const int gap = static_cast<int>(style.lineGap * size);
  for (const auto& line : lines) {
    Canvas fill = RenderLine(line, style.bold, size, 0);
    Canvas outline = pad > 0 ? RenderLine(line, style.bold, size, pad) : Canvas(1, 1);
    width = std::max(width, fill.Width() + 2 * pad);
    height += fill.Height() + gap;
    parts.push_back({std::move(fill), std::move(outline)});
  }
  height += 2 * pad - gap;
  Canvas out(width, height);
  int y = pad;
  for (auto& part : parts) {
    const int x = (width - part.fill.Width()) / 2;
    if (pad > 0) {
      Canvas& o = part.outline;
      for (int j = 0; j < o.Height(); ++j)
        for (int i = 0; i < o.Width(); ++i) {
          // The outlined glyphs reach `pad` pixels further on each side, so they start that much
          // up and left of the fill.
          const int tx = x - pad + i, ty = y - pad + j;
          if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
          Colour c = style.outline;
          c.a *= o.At(i, j).a;
          out.At(tx, ty) = Over(out.At(tx, ty), c);
        }
    }
    for (int j = 0; j < part.fill.Height(); ++j)
      for (int i = 0; i < part.fill.Width(); ++i) {
        const int ty = y + j;
        // The gradient runs over the whole canvas, not over each line; max() avoids dividing by
        // zero when the height is 1.
        Colour c = Mix(style.top, style.bottom, static_cast<float>(ty) / std::max(1, height - 1));
        c.a *= part.fill.At(i, j).a;
        out.At(x + i, ty) = Over(out.At(x + i, ty), c);
      }
    y += part.fill.Height() + gap;
  }
  return out;
}

int DrawTextFit(Canvas& canvas, const std::string& utf8, Vec2 centre, Vec2 box,
                const TextStyle& style, int maxSize) {
  int size = maxSize;
  Canvas text = RenderText(utf8, size, style);
  // Each try scales the size by the overflow, so a handful of renders suffice.
  while (size > 6 && (text.Width() > box.x || text.Height() > box.y)) {
    // The tighter dimension decides: text of 200 x 40 at size 60 in a box of 100 x 50 gives k =
    // 0.5 and size 30. Taking at least 1 off guarantees progress. At size 6 the loop ends even if
    // the text still overflows.
    const float k = std::min(box.x / text.Width(), box.y / text.Height());
    const int next = std::min(size - 1, static_cast<int>(size * k));
    size = std::max(6, next);
    text = RenderText(utf8, size, style);
  }
  canvas.Draw(text, static_cast<int>(std::lround(centre.x - text.Width() / 2.0f)),
              static_cast<int>(std::lround(centre.y - text.Height() / 2.0f)));
  return size;
}

}  // namespace assetgen
