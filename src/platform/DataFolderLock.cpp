#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace platform {
namespace {
// What flock answers on a filesystem that cannot lock a folder (NFS, some network shares).
bool CannotLockFolders(int error) { return error == EBADF || error == EINVAL || error == ENOLCK || error == EOPNOTSUPP; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // The lock file stays: removing it would let a game that just opened it lock a file nobody else sees.
    if (file_ >= 0) ::close(file_);
    if (folder_ >= 0) ::close(folder_);
    file_ = folder_ = -1;
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Release();
    error_.clear();
    const std::string name = folder.string();
    auto fail = [&](const std::string& what) {
        error_ = what;
        Release();
        return false;
    };
    auto busy = [&] { return fail("the data folder " + name + " is in use by another Pellark; only one game can run on it"); };

    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        // The player's progress is nobody else's to read.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return fail("cannot use the data folder " + name + ": " + std::strerror(errno));
    bool folderLocked = ::flock(folder_, LOCK_EX | LOCK_NB) == 0;
    if (!folderLocked) {
        if (errno == EWOULDBLOCK) return busy();
        if (!CannotLockFolders(errno)) return fail("cannot lock the data folder " + name + ": " + std::strerror(errno));
        engine::Log::Warning("pellark", "the file system of ", name, " cannot lock a folder; only the lock file ",
                             FILE_NAME, " keeps a second game out, so leave it in place while the game runs");
    }

    // A lock file replaced between opening and locking it (by a game of an older build letting go) is
    // not the one others will lock: only the file still at that name counts.
    for (int attempt = 0; attempt < 5; ++attempt) {
        file_ = ::openat(folder_, FILE_NAME, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file_ < 0) return fail("cannot use the data folder " + name + ": " + std::strerror(errno));
        if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return busy();
            return fail("cannot lock " + (folder / FILE_NAME).string() + ": " + std::strerror(errno));
        }
        struct stat held {}, named {};
        if (::fstat(file_, &held) == 0 && ::fstatat(folder_, FILE_NAME, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(held, named))
            return true;
        ::close(file_);
        file_ = -1;
    }
    return fail("cannot lock " + (folder / FILE_NAME).string() + ": it keeps being replaced");
}

}  // namespace platform
