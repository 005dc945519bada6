// Icons of the prize catalogue: one square picture per ball, table and prize,
// at the list's size and, for the zoomed prize, at the zoom's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

enum class IconKind { Ball, Table, Prize };

struct IconEntry {
  std::string path;  // icon resource path, exactly as the catalogue has it
  uint32_t colour;   // background colour, 0xRRGGBB
  IconKind kind;
  std::string subject;  // ball skin name, table theme name, or pictogram key
  uint32_t tint = 0;    // colour of the pictogram (prizes), 0xRRGGBB
};

// Balls, tables and prizes in the catalogue's order (free-tickets entries,
// which have no icon, left out): 29 + 4 + 65 entries.
const std::vector<IconEntry>& IconCatalogue();

constexpr int kIconSize = 128;
// The zoomed prize is 420 canvas units across: 709 pixels on a 1080 x 1920
// screen, so its picture is drawn that size and never upscaled there.
constexpr int kZoomIconSize = 720;
// Where an icon's zoom picture lies: beside it, with "_zoom" after its name.
inline std::string ZoomIconPath(const std::string& icon) { return icon + "_zoom"; }

}  // namespace assetgen
