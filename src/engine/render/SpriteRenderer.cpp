/*
 * Keeps the shown frame inside the strip and fills the sprite's fields from JSON.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>


namespace engine {

void SpriteRenderer::Play(int animation) { current_ = std::clamp(animation, 0, std::max(frameCount - 1, 0)); }

void SpriteRenderer::Read(const Json& j, LoadContext&) {
    ReadField(j, "texture", texturePath);
    ReadField(j, "frameCount", frameCount);
    ReadField(j, "color", color);
    ReadField(j, "size", size);
    ReadField(j, "offset", offset);
    ReadField(j, "visible", visible);
    ReadField(j, "billboard", billboard);
    int frame = 0;
    // Comes after frameCount, which Play clamps against: with 10 frames, 12 becomes 9.
    if (ReadField(j, "frame", frame)) Play(frame);
}

}  // namespace engine
