#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// A picture for the UI: the texture's resource path (what the draw list names) and the texture itself,
// held so it stays loaded while a widget shows it. An empty path is "no sprite". A path whose file is
// missing keeps its path but has no texture; widgets then draw their plain colour.
struct Sprite {
    std::string path;
    std::shared_ptr<Texture> texture;

    static Sprite Load(std::string_view path);
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite& o) const { return path == o.path && texture == o.texture; }
};

}  // namespace engine
