#pragma once
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace pellark {

// A data folder of its own for a simulated run, so it never touches the player's save; gone with it,
// and, when the run was killed outright, with the next run.
class ScratchDir {
public:
    ScratchDir() {
        RemoveStale();
        std::random_device rd;
        path_ = Parent() / (std::string(PREFIX) + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // Removes the folders of runs that were killed before they could (their process is gone; one of an
    // older build, named without it, once it is an hour old).
    static void RemoveStale() {
        std::error_code ec;
        const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& entry : std::filesystem::directory_iterator(Parent(), ec)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(PREFIX) || !entry.is_directory(ec)) continue;
            struct stat st {};
            if (::stat(entry.path().c_str(), &st) != 0 || st.st_uid != ::getuid()) continue;
            const std::string rest = name.substr(std::strlen(PREFIX));
            const size_t dash = rest.find('-');
            bool stale = false;
            if (dash == std::string::npos) {
                stale = entry.last_write_time(ec) < hourAgo;
            } else {
                const pid_t pid = static_cast<pid_t>(std::atol(rest.substr(0, dash).c_str()));
                stale = pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
            }
            if (stale) std::filesystem::remove_all(entry.path(), ec);
        }
    }

private:
    static constexpr const char* PREFIX = "pellark-autoplay-";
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
