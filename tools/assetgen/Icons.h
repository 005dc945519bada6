// Icons of the prize catalogue: one square picture per ball,
// table and prize, with the item's name on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

enum class IconKind { Ball, Table, Prize };

struct IconEntry {
  std::string path;   // icon resource path, exactly as the catalogue has it
  std::string label;  // the name printed on the icon ('\n' breaks the line)
  uint32_t colour;    // background colour, 0xRRGGBB
  IconKind kind;
  std::string subject;  // ball skin name, table theme name, or pictogram key
  uint32_t tint = 0;    // colour of the pictogram (prizes), 0xRRGGBB
};

// Balls, tables and prizes in the catalogue's order (free-tickets entries,
// which have no icon, left out): 29 + 4 + 65 entries.
const std::vector<IconEntry>& IconCatalogue();

constexpr int kIconSize = 128;

}  // namespace assetgen
