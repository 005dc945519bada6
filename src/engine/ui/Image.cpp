/*
 * Turns the image's rectangle into draw commands. The usual result is one quad; a textured, sliced
 * image with some border above zero becomes a grid of up to nine, which share colour, clip and
 * texture path.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/DrawList2D.h"
#include "engine/ui/UIFrame.h"

namespace engine {

void Image::Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) {
    Color c = DrawColor(state);
    if (c.a <= 0) return;
    Rect px = CanvasToPixels(frame.World(), state.scaleFactor);
    Rect clip = state.PixelClip();
    bool hasTexture = sprite_.texture != nullptr;
    if (hasTexture && sliced && (border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0)) {
        // The absolute scale keeps border widths positive when the frame is mirrored by a negative
        // scale.
        DrawSliced(px, state.scaleFactor * std::abs(frame.scale.x), state.scaleFactor * std::abs(frame.scale.y), c,
                   clip, out);
        return;
    }
    DrawCommand2D cmd;
    cmd.rect = px;
    cmd.color = c;
    if (hasTexture) cmd.texture = sprite_.path;
    cmd.clip = clip;
    out.Add(std::move(cmd));
}

void Image::DrawSliced(const Rect& px, float sx, float sy, const Color& c, const Rect& clip, DrawList2D& out) const {
    const float tw = static_cast<float>(sprite_.texture->width()), th = static_cast<float>(sprite_.texture->height());
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    // Texels become pixels here: a border of 12 at pixelsPerUnit 1 and 2 pixels per unit is 24
    // wide. In a rectangle 24 wide, two such borders need 48, so k is 0.5, each side gets 12 and
    // the middle column is empty.
    float l = border[0] / ppu * sx, b = border[1] / ppu * sy, r = border[2] / ppu * sx, t = border[3] / ppu * sy;
    // A rectangle smaller than its borders shrinks them evenly rather than letting them overlap.
    if (l + r > px.width && l + r > 0) { float k = px.width / (l + r); l *= k; r *= k; }
    if (t + b > px.height && t + b > 0) { float k = px.height / (t + b); t *= k; b *= k; }
    const float xs[4] = {px.x, px.x + l, px.x + px.width - r, px.x + px.width};
    const float ys[4] = {px.y, px.y + t, px.y + px.height - b, px.y + px.height};
    // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole art. Row 0
    // is the top, hence border[3] before border[1]. A 48-texel side with borders of 12 is cut at
    // 0, 0.25, 0.75 and 1.
    const float us[4] = {0, border[0] / tw, 1 - border[2] / tw, 1};
    const float vs[4] = {0, border[3] / th, 1 - border[1] / th, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0 || h <= 0) continue;
            DrawCommand2D cmd;
            cmd.rect = {xs[col], ys[row], w, h};
            cmd.uv = {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            cmd.color = c;
            cmd.texture = sprite_.path;
            cmd.clip = clip;
            out.Add(std::move(cmd));
        }
}

void Image::Read(const Json& j, LoadContext&) {
    ReadGraphic(j);
    std::string path;
    if (ReadField(j, "sprite", path)) sprite_ = Sprite::Load(path);
    ReadField(j, "sliced", sliced);
    std::vector<float> b;
    // A list of any length other than four leaves the borders as they were.
    if (ReadField(j, "border", b) && b.size() == 4)
        for (size_t i = 0; i < 4; ++i) border[i] = b[i];
    ReadField(j, "pixelsPerUnit", pixelsPerUnit);
}

}  // namespace engine
