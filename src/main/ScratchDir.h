#pragma once
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace pellark {

// A data folder of its own for a simulated run, so it never touches the player's save; gone with it.
class ScratchDir {
public:
    ScratchDir() {
        std::random_device rd;
        path_ = Parent() / ("pellark-autoplay-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    // In memory where the system offers it: what a simulated game writes there (its save, flushed to
    // disk at the end of every game) is thrown away with the folder, so it need not wait for a disk.
    static std::filesystem::path Parent() {
        std::error_code ec;
        std::filesystem::path shm("/dev/shm");
        if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK | X_OK) == 0) return shm;
        return std::filesystem::temp_directory_path();
    }
    std::filesystem::path path_;
};

}  // namespace pellark
