// Text drawn with SDL2_ttf and DejaVu Sans into canvases: labels of icons,
// numbers of digit sprites, words of the callouts.
#pragma once

#include <string>

#include "Canvas.h"

namespace assetgen {

struct TextStyle {
  bool bold = true;
  Colour top{1, 1, 1, 1};     // fill colour at the top of the glyphs...
  Colour bottom{1, 1, 1, 1};  // ...blended to this at the bottom
  Colour outline{0, 0, 0, 0};
  int outlinePx = 0;          // 0 = no outline
  float lineGap = 0.0f;       // extra space between lines, × font height
};

// Opens and closes TTF and the DejaVu faces; one instance for the run.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
};

// The text ('\n' separates lines) rendered at `size` points into a tight canvas.
Canvas RenderText(const std::string& utf8, int size, const TextStyle& style);
// Draws the text centred on `centre`, at the largest size not above
// `maxSize` that fits `box` (width, height). Returns the size used.
int DrawTextFit(Canvas& canvas, const std::string& utf8, Vec2 centre, Vec2 box,
                const TextStyle& style, int maxSize = 200);

}  // namespace assetgen
