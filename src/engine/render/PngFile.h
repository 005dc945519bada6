#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// A picture saved as a PNG file: into a temporary file beside the target, then renamed over it, so
// nobody reads half a picture and a failed write leaves the old one. A target that is there but is not
// a regular file (a FIFO, which would block the game forever, a device, a folder) is refused.
class PngFile {
public:
    // False, with the reason in `why`, when the picture is not saved.
    static bool Save(SDL_Surface* surface, const std::string& path, std::string& why);
};

}  // namespace engine
