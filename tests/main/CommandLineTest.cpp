/*
 * Starts the real game executable as a child process and checks its exit status, its error output
 * and the files it leaves in its data folder. Spawn starts a game and returns at once, for tests
 * that need one running in the background; RunGame builds on it and waits for the end. Some tests
 * also call the parser and PrepareDataFolder directly, to check the two stages apart. Each test
 * works in temporary folders, with the error output kept outside the data folder.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestWorld.h"
#include "main/CommandLine.h"
#include "main/GameSession.h"
#include "persist/SaveLoadManager.h"

// Passed to posix_spawn so that the game inherits the test's environment. It is declared outside
// the namespaces because it has to name the C library's variable.
extern char** environ;

namespace pellark {
namespace {

// The game's executable in the build tree.
std::filesystem::path GameBinary() { return std::filesystem::path(PELLARK_EXECUTABLE); }

// The status stays -1 when the game could not be started or was ended by a signal, so it cannot be
// confused with an exit code.
struct Outcome {
    int status = -1;
    std::string err;
};

// Returns the process id, or -1 on failure. The caller has to wait for the process, or it remains
// as a zombie.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
    std::vector<std::string> argv{GameBinary().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // These pointers lead into the strings of argv, so argv must be complete before this loop and
    // stay unchanged until the spawn.
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // A file needs no reader while the game runs, whereas a full pipe would block it.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // posix_spawn returns an error number, and on failure the contents of pid are unspecified, so
    // it is set to -1 again.
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Outcome RunGame(const std::vector<std::string>& args) {
    test::TempDir out;
    Outcome r;
    pid_t pid = Spawn(args, out.path() / "stderr");
    if (pid < 0) return r;
    int status = 0;
    // There is no time limit, so the arguments must be ones that make the game end by itself.
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(out.path() / "stderr");
    return r;
}

// Counts line ends, so a result of 1 also requires that the message is finished with a newline.
size_t Lines(const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }

// Whatever is wrong with the command line, the game says it in one line naming the culprit and exits 2,
// before it opens a window or touches any data folder.
TEST(CommandLineTest, ABadCommandLineIsOneClearLineAndStatus2) {
    test::TempDir dir;
    // A plain file serves two cases: it is not a folder itself, and no folder can be created below
    // it.
    std::filesystem::path file = dir.path() / "a-file";
    std::ofstream(file) << "x";
    // `named` is text the error must contain. For the argument with a line break it is the escaped
    // form, because the raw character would split the message in two.
    struct Case {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--bo\ngus"}, "--bo\\x0agus"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--autoplay", "abc"}, "--autoplay"},
        {{"--autoplay", "-3"}, "--autoplay"},
        {{"--seed", "-1"}, "--seed"},
        {{"--size", "0x0"}, "--size"},
        {{"--size", "640"}, "--size"},
        {{"--size", "640x-960"}, "--size"},
        {{"--data-dir", file.string()}, "is not a folder"},
        {{"--data-dir", (file / "below").string()}, "cannot create"},
        {{"--headless", "--data-dir"}, "--data-dir"},
        {{"--platform", "foo"}, "android, ios, windows, macos, linux"},
        {{"--platform", "Android"}, "android, ios, windows, macos, linux"},
        {{"--platform", ""}, "--platform"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        std::vector<char*> argv{const_cast<char*>("pellark")};
        // The parser takes writable strings and the cases are const. The copy is not resized
        // afterwards, so the pointers into it stay valid.
        std::vector<std::string> copy = c.args;
        for (std::string& a : copy) argv.push_back(a.data());
        std::string error;
        std::optional<Options> parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
        // Some arguments are well formed and fail only when the folder is prepared. Both stages
        // write to the same `error`, so the checks below hold whichever one refused.
        if (parsed) {
            EXPECT_FALSE(PrepareDataFolder(*parsed, error)) << joined;
        }
        EXPECT_NE(error.find(c.named), std::string::npos) << joined << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << joined << ": " << error;

        // The same arguments go to the real program, which must turn the error into status 2 and a
        // single line.
        Outcome run = RunGame(c.args);
        EXPECT_EQ(run.status, 2) << joined << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << joined << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << joined << run.err;
    }
}

TEST(CommandLineTest, AMissingDataFolderIsMadePrivate) {
    test::TempDir dir;
    // Two levels are missing, so the parent has to be created as well.
    std::filesystem::path made = dir.path() / "new" / "data";
    std::string arg = made.string();
    char* argv[] = {const_cast<char*>("pellark"), const_cast<char*>("--data-dir"), arg.data()};
    std::string error;
    auto options = ParseCommandLine(3, argv, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->dataDir, made.string());
    EXPECT_FALSE(std::filesystem::exists(made)) << "parsing touches no file";
    ASSERT_TRUE(PrepareDataFolder(*options, error)) << error;
    struct stat st {};
    ASSERT_EQ(stat(made.c_str(), &st), 0);
    // The mask drops the file type bits that stat returns along with the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Every file the game leaves in its data folder after a game is the player's alone.
TEST(CommandLineTest, TheDataFolderAndEverythingInItArePrivate) {
    test::TempDir dir;
    std::filesystem::path data = dir.path() / "data";
    Outcome run = RunGame({"--headless", "--autoplay", "2", "--data-dir", data.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat st {};
    ASSERT_EQ(stat(data.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
        ASSERT_EQ(stat(e.path().c_str(), &st), 0);
        // A folder needs the execute bit to be entered, so its private mode is 0700 where a file's
        // is 0600.
        EXPECT_EQ(st.st_mode & 0777, e.is_directory() ? 0700u : 0600u) << e.path();
        // Folders are counted too. The minimum below keeps the loop from passing on a folder that
        // is nearly empty.
        ++files;
    }
    EXPECT_TRUE(std::filesystem::exists(data / "data.txt"));
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
    EXPECT_GE(files, 3);
}

TEST(CommandLineTest, APreferenceStoreLeftReadableByAnOlderBuildBecomesPrivate) {
    test::TempDir dir;
    std::ofstream(dir.path() / "prefs.sqlite").close();
    // Set explicitly, because the mode of a newly created file depends on the umask of whoever
    // runs the tests.
    chmod((dir.path() / "prefs.sqlite").c_str(), 0644);
    Outcome run = RunGame({"--headless", "--frames", "3", "--data-dir", dir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat st {};
    ASSERT_EQ(stat((dir.path() / "prefs.sqlite").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Two games on one data folder: the second says why in one line and leaves with status 1 without
// touching anything, and the file stays readable the whole time.
TEST(CommandLineTest, ASecondGameOnTheSameDataFolderLeavesAtOnce) {
    test::TempDir dir;
    test::TempDir out;
    pid_t first = Spawn({"--headless", "--autoplay", "150", "--data-dir", dir.path().string()}, out.path() / "first");
    ASSERT_GT(first, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A saved file is the sign that the first game is running and holds the folder; starting the
    // second one earlier would leave open which of them gets it.
    while (!std::filesystem::exists(dir.path() / "data.txt") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "data.txt")) << "the first game saved nothing";

    Outcome second = RunGame({"--headless", "--autoplay", "150", "--data-dir", dir.path().string()});
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_EQ(Lines(second.err), 1u) << second.err;
    EXPECT_NE(second.err.find("in use by another Pellark"), std::string::npos) << second.err;

    // Every read while the first game saves finds a whole, readable file.
    int reads = 0;
    int status = 0;
    // With WNOHANG the call returns 0 while the game still runs. The call that ends the loop also
    // fills in the status checked below.
    while (waitpid(first, &status, WNOHANG) == 0) {
        std::string bytes = ReadAll(dir.path() / "data.txt");
        // The first three bytes are not handed to Decrypt, and substr would throw on anything
        // shorter than that.
        ASSERT_GT(bytes.size(), 3u);
        ASSERT_TRUE(SaveLoadManager::Decrypt(bytes.substr(3)).has_value()) << "read " << reads;
        ++reads;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(out.path() / "first");
    // At least one read shows that the first game was still running after the second had left, so
    // the two really overlapped.
    EXPECT_GT(reads, 0);
}

// The lock goes with the process: a game killed outright leaves the folder free for the next one.
// Removing the lock file under a running game lets no second game in: the folder itself is held.
TEST(CommandLineTest, AKilledGameLeavesTheFolderFree) {
    for (bool removeLockFile : {false, true}) {
        SCOPED_TRACE(removeLockFile ? "lock file removed" : "lock file kept");
        test::TempDir dir;
        test::TempDir out;
        // Given neither a frame count nor autoplay, this game keeps running until it is killed.
        pid_t game = Spawn({"--headless", "--data-dir", dir.path().string()}, out.path() / "err");
        ASSERT_GT(game, 0);
        // The game opens its preferences only once it holds the folder.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(dir.path() / "prefs.sqlite") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite")) << "the game never took the folder";
        if (removeLockFile) {
            // remove returns true only if the file was there, so this also checks that the lock
            // file exists under that name.
            ASSERT_TRUE(std::filesystem::remove(dir.path() / "pellark.lock"));
        }
        Outcome second = RunGame({"--headless", "--frames", "1", "--data-dir", dir.path().string()});
        EXPECT_EQ(second.status, 1) << second.err;
        EXPECT_NE(second.err.find("in use by another Pellark"), std::string::npos) << second.err;
        // SIGKILL cannot be caught, so the game gets no chance to clean up and the system alone
        // has to free the folder.
        kill(game, SIGKILL);
        // Waits until the process is really gone; otherwise the next game could start while the
        // folder is still held.
        waitpid(game, nullptr, 0);
        Outcome after = RunGame({"--headless", "--frames", "1", "--data-dir", dir.path().string()});
        EXPECT_EQ(after.status, 0) << after.err;
    }
}

}  // namespace
}  // namespace pellark
