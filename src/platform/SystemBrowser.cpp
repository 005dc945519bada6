/*
 * Hands the address to SDL and passes on SDL's error text on failure.
 */
#include "platform/SystemBrowser.h"

#include <SDL.h>

namespace platform {

bool SystemBrowser::Open(const std::string& url, std::string& why) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    why = SDL_GetError();
    return false;
}

}  // namespace platform
