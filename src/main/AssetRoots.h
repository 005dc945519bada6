#pragma once
#include <filesystem>
#include <vector>

namespace pellark {

// Where the game's assets are: beside an installed game, under the share folder of its prefix;
// otherwise the source and build trees it was built from.
std::vector<std::filesystem::path> AssetRoots();

}  // namespace pellark
