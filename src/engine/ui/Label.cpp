/*
 * Emits the label as a single text command in pixels and measures its width through Font. Empty or
 * fully transparent text emits nothing.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIFrame.h"

namespace engine {

float Label::preferredWidth() const { return Font::MeasureWidth(text, fontSize, bold); }

void Label::Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) {
    Color c = DrawColor(state);
    if (text.empty() || c.a <= 0) return;
    DrawCommand2D cmd;
    cmd.kind = DrawCommand2D::Kind::Text;
    cmd.rect = CanvasToPixels(frame.World(), state.scaleFactor);
    cmd.color = c;
    cmd.text = text;
    // Glyph size follows the vertical scale alone, so a horizontal stretch widens the rectangle
    // but not the letters.
    cmd.fontSize = fontSize * state.scaleFactor * std::abs(frame.scale.y);
    // The command takes the enum's number: -1 left, 0 centre, 1 right.
    cmd.align = static_cast<int>(alignment);
    cmd.bold = bold;
    cmd.clip = state.PixelClip();
    out.Add(std::move(cmd));
}

void Label::Read(const Json& j, LoadContext&) {
    ReadGraphic(j);
    ReadField(j, "text", text);
    ReadField(j, "fontSize", fontSize);
    ReadField(j, "bold", bold);
    std::string a;
    // An unknown word leaves the alignment unchanged.
    if (ReadField(j, "alignment", a)) {
        if (a == "left") alignment = Alignment::Left;
        else if (a == "right") alignment = Alignment::Right;
        else if (a == "center") alignment = Alignment::Center;
    }
}

}  // namespace engine
