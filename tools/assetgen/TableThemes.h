// The five table themes of the game driver: their resource paths
// and the pictures of the cabinet (lane), backboard, wall tile and floor tile.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

struct TableTheme {
  std::string name;  // "Pirate", "Quorvane", "Classic", "Sports", "Jubilon"
  std::string cabinetPath, backboardPath, wallPath, floorPath;
  std::string wallLightMapPath, floorLightMapPath;
  Colour primary, secondary, accent;  // the theme's palette, for icons and props
};

// In the game driver's order; "Jubilon" is its "any other value" row.
const std::vector<TableTheme>& TableThemes();
const TableTheme* FindTableTheme(const std::string& name);

// Lane texture: image top = the far end with the holes, bottom = the throwing line.
Canvas CabinetTexture(const TableTheme& theme, int size);
Canvas BackboardTexture(const TableTheme& theme, int size);
// Seamless tiles.
Canvas WallTile(const TableTheme& theme, int size);
Canvas FloorTile(const TableTheme& theme, int size);

// Shared material swatches, all seamless.
Canvas Planks(int size, int count, bool vertical, Colour base, uint32_t seed, bool nails = true);
Canvas Crystal(int size, int cells, Colour dark, Colour light, Colour glow, uint32_t seed);
Canvas Turf(int size, int stripes, uint32_t seed);
Canvas BrushedMetal(int size, Colour tint, uint32_t seed);

}  // namespace assetgen
