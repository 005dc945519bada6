/*
 * Picks the installed asset folders if they are found relative to the executable, and otherwise
 * the paths fixed at build time.
 */
#include "main/AssetRoots.h"

#include <SDL.h>

#include "pellark/AssetPaths.h"

namespace pellark {

std::vector<std::filesystem::path> AssetRoots() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path share = std::filesystem::path(base) / build::INSTALLED_DATA_FROM_BIN;
        SDL_free(base);
        // With an error code, a failed lookup gives false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(share / "assets", ec))
            return {(share / "assets").lexically_normal(), (share / "generated").lexically_normal()};
    }
    return {build::ASSET_DIR, build::GENERATED_ASSET_DIR};
}

}  // namespace pellark
