/*
 * Replaces a file by way of a temporary one beside it, and clears out temporaries left behind. The
 * steps of Replace depend on their order: the bytes are flushed before the rename makes them
 * visible, and the folder is flushed after it. RemoveStale knows leftovers only by name and age,
 * so its test and the name Replace builds must change together.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part: if 6 of 10 bytes go out, the loop goes on with the other 4.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // close stands first so that it runs even when fsync failed.
    return ::close(fd) == 0 && ok;
}
}  // namespace

bool AtomicFile::Replace(const std::filesystem::path& file, std::string_view bytes, std::string* why) {
    auto fail = [why](const char* what, const std::string& temp) {
        // Taken before unlink, which may overwrite errno.
        int saved = errno;
        if (!temp.empty()) ::unlink(temp.c_str());
        if (why) *why = std::string(what) + ": " + std::strerror(saved);
        return false;
    };
    // A temporary name of this writer's own, created exclusively and readable by the player only: two
    // games writing into one shared folder never write into each other's temporary file.
    std::string temp = file.string() + TEMP_INFIX + "XXXXXX" + TEMP_SUFFIX;
    int fd = ::mkstemps(temp.data(), static_cast<int>(std::string_view(TEMP_SUFFIX).size()));
    if (fd < 0) return fail("no temporary file", "");
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("writing", temp);
    }
    if (::close(fd) != 0) return fail("closing", temp);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("replacing", temp);
    std::filesystem::path folder = file.parent_path();
    // The rename has used up the temporary name, so there is nothing to unlink; `file` already
    // holds the new bytes even if this step fails.
    if (!SyncFolder(folder.empty() ? std::filesystem::path(".") : folder)) return fail("flushing the folder", "");
    return true;
}

void AtomicFile::RemoveStale(const std::filesystem::path& folder, std::chrono::seconds age) {
    constexpr size_t kLetters = 6;
    const std::string suffix = TEMP_SUFFIX;
    const auto before = std::filesystem::file_time_type::clock::now() - age;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // "<file>.<six letters>.tmp", as Replace names them.
        if (name.size() < 1 + 1 + kLetters + suffix.size() || !name.ends_with(suffix)) continue;
        // For "data.txt.aB3dE9.tmp", 19 characters, this looks at index 19 - 4 - 6 - 1 = 8, the
        // dot after "data.txt". The length test above keeps the index from going below zero.
        if (name[name.size() - suffix.size() - kLetters - 1] != TEMP_INFIX[0]) continue;
        if (!entry.is_regular_file(ec) || entry.last_write_time(ec) > before) continue;
        std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace platform
