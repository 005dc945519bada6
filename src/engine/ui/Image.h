#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A rectangle filled with a sprite tinted by `color`, or with the plain colour when there is no sprite
// or its file is missing. A sliced image keeps the sprite's borders (texels: left, bottom, right, top)
// at their size and stretches the middle.
//   {"type": "Image", "sprite": "UI/Classic/Textures/button", "color": "#ffffffff",
//    "sliced": true, "border": [12, 12, 12, 12], "pixelsPerUnit": 1, "raycastTarget": true}
class Image : public Graphic {
public:
    bool sliced = false;
    float border[4] = {0, 0, 0, 0};
    float pixelsPerUnit = 1;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s) { sprite_ = std::move(s); }

    void Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    void DrawSliced(const Rect& px, float unitToPixelX, float unitToPixelY, const Color& c, const Rect& clip,
                    DrawList2D& out) const;
    Sprite sprite_;
};

}  // namespace engine
