// The game's catalogue of ball skins and table themes, assets/GameData/Catalogue.json: the skins and
// themes are drawn at the texture paths it lists, so the game and its pictures name them once.
#pragma once

#include <string>

namespace assetgen {

struct ThemePaths {
  std::string cabinet, backboard, wallTile, floorTile, wallLightMap, floorLightMap;
};

// The texture of the skin `name`. Throws, naming the file and the entry, when the catalogue cannot be
// read or does not list the skin.
const std::string& SkinTexture(const std::string& name);
// The textures of the theme `name`; "Jubilon" is the catalogue's "otherTables" entry.
const ThemePaths& ThemeTextures(const std::string& name);
// The icons the prize screens show for a skin and for a theme.
const std::string& BallIcon(const std::string& name);
const std::string& TableIcon(const std::string& name);

}  // namespace assetgen
