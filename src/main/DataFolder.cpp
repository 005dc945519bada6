/*
 * Works out the data and cache paths from environment values and the account's home, creating
 * neither folder. Default and Cache take the lookup and the home as arguments, so a caller can
 * pass its own in place of Environment and AccountHome. Both try the XDG variable, then HOME, then
 * the account, and the first absolute path wins.
 */
#include "main/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace pellark {
namespace {
bool Absolute(const std::optional<std::string>& p) { return p && !p->empty() && p->front() == '/'; }
}  // namespace

std::optional<std::string> DataFolder::Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> DataFolder::AccountHome() {
    const passwd* pw = ::getpwuid(::getuid());
    if (!pw || !pw->pw_dir) return std::nullopt;
    return std::string(pw->pw_dir);
}

std::optional<std::filesystem::path> DataFolder::Default(std::string& why, const Lookup& env,
                                                         const std::optional<std::string>& account) {
    std::error_code ec;
    if (std::optional<std::string> xdg = env("XDG_DATA_HOME"); Absolute(xdg)) {
        // A path that does not exist yet is accepted; only an existing non-folder is refused. With
        // ec the checks report failure instead of throwing, and a path that cannot be examined
        // counts as absent.
        if (std::filesystem::exists(*xdg, ec) && !std::filesystem::is_directory(*xdg, ec)) {
            why = "XDG_DATA_HOME names " + *xdg + ", which is not a folder; set it to one, or give --data-dir";
            return std::nullopt;
        }
        return std::filesystem::path(*xdg) / NAME;
    }
    std::optional<std::string> home = env("HOME");
    // With HOME=games and the account home /home/user, the result is
    // /home/user/.local/share/pellark.
    if (!Absolute(home)) home = account;
    if (!Absolute(home)) {
        why = "no data folder: neither XDG_DATA_HOME nor HOME names a folder and the account has no home; "
              "give --data-dir";
        return std::nullopt;
    }
    return std::filesystem::path(*home) / ".local" / "share" / NAME;
}

std::optional<std::filesystem::path> DataFolder::Cache(const Lookup& env, const std::optional<std::string>& account) {
    if (std::optional<std::string> xdg = env("XDG_CACHE_HOME"); Absolute(xdg)) return std::filesystem::path(*xdg) / NAME;
    std::optional<std::string> home = env("HOME");
    if (!Absolute(home)) home = account;
    if (!Absolute(home)) return std::nullopt;
    return std::filesystem::path(*home) / ".cache" / NAME;
}

}  // namespace pellark
