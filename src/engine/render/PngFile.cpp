/*
 * Encodes a picture into a temporary file in the target's own folder, then renames it over the
 * target; a failure of either step removes the temporary file.
 */
#include "engine/render/PngFile.h"

#include "engine/render/PngCodec.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        return false;
    }
    // Beside the file a link names, so the rename replaces the picture and not the link.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec) target = path;
    std::string temp = target.string() + ".XXXXXX.tmp";
    // The 4 is the length of ".tmp", which mkstemps keeps while it replaces the X's before it and
    // creates the file under that unused name.
    int fd = ::mkstemps(temp.data(), 4);
    if (fd < 0) {
        why = std::string("no temporary file beside it: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!PngCodec::Encode(surface, temp, why)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
