#pragma once
#include <string_view>

namespace engine {

// Text measurement with the game's font (DejaVu Sans and its bold face) through SDL2_ttf, opened on
// first use; works without a window. When the font files are missing an estimate stands in.
class Font {
public:
    // Width in the same units as `size` (the font's pixel size).
    static float MeasureWidth(std::string_view utf8, float size, bool bold);
    static const char* FilePath(bool bold);
};

}  // namespace engine
