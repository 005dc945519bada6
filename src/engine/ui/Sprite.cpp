/*
 * Builds a sprite from a resource path, loading a texture only for a non-empty path.
 */
#include "engine/ui/Sprite.h"

#include "engine/resources/Resources.h"

namespace engine {

Sprite Sprite::Load(std::string_view path) {
    Sprite s;
    s.path = std::string(path);
    if (!s.path.empty()) s.texture = Resources::Load<Texture>(path);
    return s;
}

}  // namespace engine
