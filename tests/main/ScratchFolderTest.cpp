// A lab run plays in scratch folders of its own (in /dev/shm where there is one): however the run
// ends, they do not pile up.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pellark {
namespace {

namespace fs = std::filesystem;

fs::path Game() { return fs::path(PELLARK_EXECUTABLE); }

// Scratch folders of the processes in process group `group`.
std::set<fs::path> ScratchOf(pid_t group) {
    // A set, so a folder met twice counts once when the temporary directory is itself /dev/shm.
    std::set<fs::path> out;
    for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
        // With an error code, a parent that cannot be opened gives an empty range instead of an
        // exception.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(parent, ec)) {
            std::string name = e.path().filename().string();
            const std::string prefix = "pellark-autoplay-";
            if (!name.starts_with(prefix)) continue;
            // Reads the digits after the prefix and stops at the first other character; a name
            // without digits gives 0 and is passed over below.
            pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
            // getpgid fails for a process that is gone, so a dead worker's folder is no longer
            // found. Callers must collect the set while the run is alive.
            if (pid > 0 && (pid == group || ::getpgid(pid) == group)) out.insert(e.path());
        }
    }
    return out;
}

pid_t SpawnGroup(const std::vector<std::string>& args) {
    std::vector<std::string> argv{Game().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers refer to the strings in argv, which must not change or go away before the
    // spawn.
    std::vector<char*> c;
    for (std::string& a : argv) c.push_back(a.data());
    c.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child leader of a new group numbered by its own pid, so a signal to -run
    // reaches its workers and not this test.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, c[0], &actions, &attr, c.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return pid;
}

TEST(ScratchFolders, GoWithTheRunWhenItIsStoppedAndWithTheNextRunWhenItIsKilled) {
    for (int signal : {SIGINT, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        pid_t run = SpawnGroup({"--headless", "--autoplay", "1000000", "--jobs", "2"});
        ASSERT_GT(run, 0);
        std::set<fs::path> scratch;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Polls until both workers have made their folders, for 30 seconds at most.
        while ((scratch = ScratchOf(run)).size() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(scratch.size(), 2u) << "one scratch folder a worker";
        ::kill(-run, signal);
        // The leader must be reaped first: as a zombie it would still answer the group probe
        // below.
        int status = 0;
        ::waitpid(run, &status, 0);
        // Workers are the run's children; give them a moment to go.
        for (int i = 0; i < 100 && ::kill(-run, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (signal == SIGKILL) {
            for (const fs::path& p : scratch) EXPECT_TRUE(fs::exists(p)) << "a killed run cannot clean up";
            std::string next = "'" + Game().string() + "' --headless --autoplay 1 --jobs 1 > /dev/null 2>&1";
            ASSERT_EQ(std::system(next.c_str()), 0);
        } else {
            // Both SIGINT and SIGTERM must end in an ordinary exit with 130; a process that died
            // of the signal itself fails WIFEXITED.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
        }
        for (const fs::path& p : scratch) EXPECT_FALSE(fs::exists(p)) << p;
    }
}

}  // namespace
}  // namespace pellark
