#pragma once
// What the UI toolkit asks the renderer to draw over the 3D view each frame, in screen pixels with the
// origin at the top left, back to front. The UI fills it in its System::Render; the renderer draws it
// over the 3D view (headless: not at all) and clears it at the end of every frame.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DrawCommand2D {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    Rect rect;                 // pixels, top-left origin
    Color color = Color::White();
    std::string texture;       // resource path of a Texture; empty = plain colour
    Rect uv{0, 0, 1, 1};       // part of the texture, in fractions, y from the top as the pixel rows
    std::string text;          // Text: UTF-8
    float fontSize = 24;       // Text: pixels
    int align = 0;             // Text: -1 left, 0 centre, 1 right (vertically centred in rect)
    bool bold = false;
    Rect clip{0, 0, 0, 0};     // width 0 = no clipping
};

class DrawList2D {
public:
    static DrawList2D& Current();
    void Add(DrawCommand2D cmd) { commands_.push_back(std::move(cmd)); }
    const std::vector<DrawCommand2D>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }
    // Whether a renderer with a GPU will draw the list; without one, filling it is wasted work.
    static bool drawn() { return drawn_; }
    static void SetDrawn(bool drawn) { drawn_ = drawn; }

private:
    std::vector<DrawCommand2D> commands_;
    static inline bool drawn_ = false;
};

}  // namespace engine
