// Small vector pictures of the prizes, drawn into an icon's picture area.
#pragma once

#include <string>

#include "Canvas.h"

namespace assetgen {

// Draws the pictogram named `key` centred on `centre`, `size` pixels across,
// in the colour `tint`. An unknown key is an error (std::runtime_error).
void DrawPictogram(Canvas& canvas, const std::string& key, Vec2 centre, float size, Colour tint);

}  // namespace assetgen
