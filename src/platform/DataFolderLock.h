#pragma once
#include <filesystem>
#include <string>

namespace platform {

// One game at a time on a data folder. The claim is on the folder itself, which cannot be deleted
// while it holds the game's files, so removing any file in it never lets a second game in. The lock
// file older builds use is held as well, so they and this one keep out of each other's way.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "pellark.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Claims `folder` (made, readable by the player only, when missing). False when another game holds
    // it or it cannot be used; error() then says so in one line. The claim ends with this object or
    // with the process, however it ends.
    bool Acquire(const std::filesystem::path& folder);
    bool holds() const { return folder_ >= 0; }
    const std::string& error() const { return error_; }

private:
    void Release();

    // The system's handles on the folder and on its lock file.
    int folder_ = -1;
    int file_ = -1;
    std::string error_;
};

}  // namespace platform
