#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pellark {

// Where the player's data lives when no --data-dir is given, by the XDG rules: $XDG_DATA_HOME/pellark
// when that is an absolute path (a relative one is ignored), else $HOME/.local/share/pellark, with the
// home folder of the account when HOME is unset or relative. Where none can be found the game says
// so and stops: a folder made up in the working directory would hide the player's progress.
class DataFolder {
public:
    static constexpr const char* NAME = "pellark";

    // The value of an environment variable, or none.
    using Lookup = std::function<std::optional<std::string>(const char* name)>;

    // None, with the reason in `why`, when no folder can be found. `account` is the home folder of
    // the account running the game.
    static std::optional<std::filesystem::path> Default(std::string& why, const Lookup& env = Environment,
                                                        const std::optional<std::string>& account = AccountHome());

    // Where the game keeps what it can make again (the drawing programs the driver compiled), by the
    // same rules: $XDG_CACHE_HOME/pellark, else $HOME/.cache/pellark. None when no folder is found,
    // which only means nothing is kept.
    static std::optional<std::filesystem::path> Cache(const Lookup& env = Environment,
                                                      const std::optional<std::string>& account = AccountHome());

    static std::optional<std::string> Environment(const char* name);
    static std::optional<std::string> AccountHome();
};

}  // namespace pellark
