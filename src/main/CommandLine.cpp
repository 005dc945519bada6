/*
 * Turns the arguments into an Options value and, as a separate step, gets the chosen data folder
 * ready on disk. ParseCommandLine walks argv once and stops at the first bad argument;
 * PrepareDataFolder then works from the parsed Options. Both report a failure through the caller's
 * error string and print nothing themselves. User text quoted in those messages passes through
 * Shown, so that a line break in an argument cannot split the message.
 */
#include "main/CommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"

namespace pellark {
namespace {
// An argument as it may be shown in a one-line message: control characters written as \xNN.
std::string Shown(std::string_view arg) {
    std::string out;
    // The unsigned type matters: as negative chars, the bytes of UTF-8 letters would count as
    // below 0x20 and be escaped. A newline, 0x0a, comes out as \x0a.
    for (unsigned char c : arg) {
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Accepts a plain decimal number that fills the whole string. "12x" fails because p stops before
// end, and an empty string, a leading space or plus sign, or a value too large for T fails through
// ec. A minus sign is refused for unsigned T. Range limits are up to the caller.
template <typename T>
bool ParseNumber(const char* s, T& out) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

bool PrepareDataFolder(const Options& options, std::string& error) {
    if (options.dataDir.empty()) return true;
    const std::string& dir = options.dataDir;
    std::filesystem::path path(dir);
    std::error_code ec;
    // exists() follows links, so a dangling link would look like a missing folder and reach the
    // creation step below; testing it first gives the user the real reason.
    if (std::filesystem::is_symlink(path, ec) && !std::filesystem::exists(path, ec)) {
        error = "--data-dir: " + Shown(dir) + " is a link to " + Shown(std::filesystem::read_symlink(path, ec).string()) +
                ", which does not exist";
        return false;
    }
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec)) {
        error = "--data-dir: " + Shown(dir) + " is not a folder";
        return false;
    }
    if (!std::filesystem::exists(path, ec)) {
        if (!std::filesystem::create_directories(path, ec)) {
            error = "--data-dir: cannot create " + Shown(dir) + ": " + ec.message();
            return false;
        }
        // Only a folder made just now becomes private to its owner; one that was already there
        // keeps its permissions, and so do parents created on the way.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    }
    // Creating files in a folder takes both write and search permission on it.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        error = "--data-dir: cannot write to " + Shown(dir) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// This text is written by hand, so an option added to ParseCommandLine has to be added here too.
std::string UsageText() {
    return "Usage: pellark [options]\n"
           "  --headless            run without window or sound\n"
           "  --frames N            stop after N frames\n"
           "  --autoplay N          play N whole games with the test throws and print a summary\n"
           "  --seed S              seed of the random numbers (default 1)\n"
           "  --jobs J              autoplay: spread the games over J processes (default: one per core)\n"
           "  --heatmap FILE.png    autoplay: draw where the balls landed, seen from above\n"
           "  --histogram FILE.png  autoplay: draw the distribution of the scores\n"
           "  --data-dir DIR        keep the save file and preferences in DIR\n"
           "  --screenshot PATH     save the last frame as a PNG (with a window)\n"
           "  --ui-demo             show the UI toolkit's demo panel\n"
           "  --table               developer flag: start straight at the table (with a window)\n"
           "  --size WxH            window or screen size in pixels (default 640x960)\n"
           "  --scene-pixels N      draw the 3D scene with at most N pixels, stretched over the window\n"
           "                        (default 648000, 540x1200; 0 draws it at the window's size)\n"
           "  --platform NAME       developer flag: behave as android, ios, windows, macos or linux\n"
           "  --server URL          developer flag: fetch settings and the time stamp from URL\n"
           "  --cloud-dir DIR       keep the saved-game slot in DIR (default: cloud/ in the data folder)\n"
           "  --records             print the leaderboards and achievements kept here and exit\n"
           "  --replay FILE         play a game record (the best game is best-game.txt in the data\n"
           "                        folder); with --headless check it and print its score\n"
           "  --help                this text\n"
           "  --version             the game's version\n";
}

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Hands out the next argument and moves i past it, so the loop does not read it as an
        // option. It takes whatever follows, even a text starting with dashes: "--heatmap --seed"
        // names a file "--seed". On nullptr the error is already set.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = Shown(a) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--ui-demo") o.uiDemo = true;
        else if (a == "--table") o.table = true;
        else if (a == "--records") o.records = true;
        else if (a == "--frames" || a == "--autoplay" || a == "--seed" || a == "--jobs" ||
                 a == "--scene-pixels") {
            const char* v = value("a number");
            if (!v) return std::nullopt;
            // The field's type sets the first limit, the comparison the second. Defaults that
            // stand for "not given" cannot be typed in: --frames -1 and --jobs 0 are both refused,
            // while --scene-pixels 0 is accepted.
            bool ok = a == "--frames"     ? ParseNumber(v, o.frames) && o.frames >= 0
                      : a == "--autoplay" ? ParseNumber(v, o.autoplayGames) && o.autoplayGames >= 0
                      : a == "--jobs"     ? ParseNumber(v, o.jobs) && o.jobs >= 1 && o.jobs <= 1024
                      : a == "--scene-pixels" ? ParseNumber(v, o.scenePixels) && o.scenePixels >= 0
                                          : ParseNumber(v, o.seed);
            if (!ok) {
                error = Shown(a) + ": not a valid number: " + Shown(v);
                return std::nullopt;
            }
        } else if (a == "--heatmap" || a == "--histogram" || a == "--replay") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            (a == "--heatmap" ? o.heatmap : a == "--histogram" ? o.histogram : o.replay) = v;
        } else if (a == "--data-dir" || a == "--screenshot" || a == "--platform" || a == "--server" ||
                   a == "--cloud-dir") {
            const char* v = value(a == "--data-dir" || a == "--cloud-dir" ? "a folder"
                                  : a == "--screenshot"                   ? "a file"
                                  : a == "--server"                       ? "a URL"
                                                                          : "a name");
            if (!v) return std::nullopt;
            (a == "--data-dir"     ? o.dataDir
             : a == "--screenshot" ? o.screenshot
             : a == "--platform"   ? o.platform
             : a == "--server"     ? o.server
                                   : o.cloudDir) = v;
            bool known = false;
            // Only the name is checked here; the parsed result is dropped and the text stays in
            // o.platform.
            if (a == "--platform") engine::Application::ParsePlatform(o.platform, &known);
            if (a == "--platform" && !known) {
                error = "--platform: no platform " + Shown(v) + "; it is one of android, ios, windows, macos, linux";
                return std::nullopt;
            }
        } else if (a == "--size") {
            const char* v = value("WxH");
            if (!v) return std::nullopt;
            std::string s = v;
            auto x = s.find('x');
            // Splits at the first x, so "640x960" gives 640 and 960, while "640x960x2" fails on
            // "960x2". The npos test must come first, since npos + 1 wraps to 0 and the height
            // would be read from the whole string.
            if (x == std::string::npos || !ParseNumber(s.substr(0, x).c_str(), o.width) ||
                !ParseNumber(s.substr(x + 1).c_str(), o.height) || o.width < 1 || o.height < 1) {
                error = "--size: expected WxH, got " + Shown(s);
                return std::nullopt;
            }
        } else {
            // Values come as separate arguments, so "--seed=5" ends up here as well.
            error = "unknown option " + Shown(a);
            return std::nullopt;
        }
    }
    // Options are not checked against each other: --heatmap without --autoplay passes.
    return o;
}

}  // namespace pellark
