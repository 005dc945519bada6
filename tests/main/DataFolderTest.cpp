/*
 * Checks how the data and cache folders are chosen, first by calling DataFolder directly and then
 * by running the built game. The two table tests pass a lookup over a map in place of the
 * process's environment, plus the account's home as a plain value, so a case needs no setenv and
 * leaves nothing to restore. The last test goes through a shell instead, because exit status,
 * stderr and files left behind only show in a real process.
 */
#include "main/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "TestWorld.h"

namespace pellark {
namespace {

namespace fs = std::filesystem;

// The lookup keeps a reference to the map, so the map must outlive it. A missing name gives
// nullopt while a name set to "" gives an empty string, which lets the table tell unset from
// empty.
DataFolder::Lookup From(const std::map<std::string, std::string>& env) {
    return [&env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

// The folder chosen for an environment and an account's home, or "refused: <reason>".
std::string Chosen(const std::map<std::string, std::string>& env, std::optional<std::string> account) {
    std::string why;
    std::optional<fs::path> dir = DataFolder::Default(why, From(env), account);
    return dir ? dir->string() : "refused: " + why;
}

TEST(DataFolder, FollowsTheXdgRulesAndNeverMakesOneUp) {
    test::TempDir dir;
    const std::string file = (dir.path() / "a-file").string();
    // The temporary stream closes at the end of this statement, so the file exists before a case
    // names it as XDG_DATA_HOME.
    std::ofstream(file) << "x";
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::optional<std::string> account;
        std::string chosen;
    };
    // The cases fix the order: XDG_DATA_HOME, then HOME, then the account's home. Empty or
    // relative values are passed over, so HOME "p" with account "/home/a" ends at
    // "/home/a/.local/share/pellark". An absolute XDG_DATA_HOME that is a file is refused
    // outright, even though HOME would do.
    const Case cases[] = {
        {"XDG_DATA_HOME", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/home/a", "/data/pellark"},
        {"only HOME", {{"HOME", "/home/p"}}, "/home/a", "/home/p/.local/share/pellark"},
        {"an empty XDG_DATA_HOME", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/a",
         "/home/p/.local/share/pellark"},
        {"a relative XDG_DATA_HOME is ignored", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/a",
         "/home/p/.local/share/pellark"},
        {"HOME unset: the account's home", {}, "/home/a", "/home/a/.local/share/pellark"},
        {"a relative HOME: the account's home", {{"HOME", "p"}}, "/home/a", "/home/a/.local/share/pellark"},
        {"XDG_DATA_HOME names a file", {{"XDG_DATA_HOME", file}, {"HOME", "/home/p"}}, "/home/a",
         "refused: XDG_DATA_HOME names " + file + ", which is not a folder; set it to one, or give --data-dir"},
        {"nothing at all", {{"XDG_DATA_HOME", "rel"}}, std::nullopt,
         "refused: no data folder: neither XDG_DATA_HOME nor HOME names a folder and the account has no home; give "
         "--data-dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Chosen(c.env, c.account), c.chosen);
    }
}

TEST(DataFolder, TheCacheFolderFollowsTheSameRulesAndIsNoneRatherThanMadeUp) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::optional<std::string> account;
        // Here nullopt is the expected answer itself: Cache gives no reason, unlike Default.
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {"XDG_CACHE_HOME", {{"XDG_CACHE_HOME", "/cache"}, {"HOME", "/home/p"}}, "/home/a", "/cache/pellark"},
        {"a relative XDG_CACHE_HOME is ignored", {{"XDG_CACHE_HOME", "cache"}, {"HOME", "/home/p"}}, "/home/a",
         "/home/p/.cache/pellark"},
        {"a relative HOME: the account's home", {{"HOME", "p"}}, "/home/a", "/home/a/.cache/pellark"},
        {"nothing at all", {{"XDG_CACHE_HOME", "rel"}}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<fs::path> dir = DataFolder::Cache(From(c.env), c.account);
        EXPECT_EQ(dir ? std::optional<std::string>(dir->string()) : std::nullopt, c.chosen);
    }
}

// The game itself: with no folder to be had it says why and stops, and makes nothing in the working
// directory.
TEST(DataFolder, TheGameStopsRatherThanPlayInTheWorkingDirectory) {
    test::TempDir dir;
    const fs::path file = dir.path() / "a-file", err = dir.path() / "err";
    std::ofstream(file) << "x";
    const fs::path game = fs::path(PELLARK_EXECUTABLE);
    // The game starts inside the temporary folder, so a stray "pellark-data" would land where the
    // last check looks.
    const std::string cmd = "cd '" + dir.path().string() + "' && XDG_DATA_HOME='" + file.string() + "' '" +
                            game.string() + "' --headless --frames 1 > /dev/null 2> '" + err.string() + "'";
    int raw = std::system(cmd.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    // std::system returns a wait status, not the exit code, hence the unpacking.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << text.str();
    EXPECT_NE(text.str().find("XDG_DATA_HOME names " + file.string()), std::string::npos) << text.str();
    EXPECT_FALSE(fs::exists(dir.path() / "pellark-data"));
}

}  // namespace
}  // namespace pellark
