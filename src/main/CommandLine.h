#pragma once
#include <optional>
#include <string>

namespace pellark {

// What the pellark executable was asked to do.
struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool uiDemo = false;
    bool table = false;        // developer flag: put the table on screen at start (no front end yet)
    long frames = -1;          // stop after this many frames; -1 = until quit
    int autoplayGames = 0;     // play this many whole games with the test throws
    unsigned long seed = 1;
    std::string dataDir;       // empty = the platform's data folder
    std::string screenshot;    // save the last frame as PNG here
    std::string platform;      // developer flag: pretend to be android, ios, windows, macos or linux
    std::string server;        // developer flag: the maker's server for this run (empty = the build setting)
    std::string cloudDir;      // the saved-game slot's folder (empty = "cloud" inside the data folder)
    bool records = false;      // print the local leaderboards and achievements and exit
    int jobs = 0;              // autoplay worker processes; 0 = one per core
    std::string heatmap;       // autoplay: write where the balls landed as a PNG here
    std::string histogram;     // autoplay: write the score distribution as a PNG here
    std::string replay;        // play the game record in this file
    int width = 640, height = 960;
    long scenePixels = -1;     // the most pixels the 3D scene is drawn with; -1 = the renderer's default, 0 = no cap
};

// Parses argv; on a bad argument returns nothing and sets `error` to one line. Touches no file.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);
// Makes sure --data-dir names a folder the game can write, making it (private) when it is missing;
// false with `error` set to one line when it cannot.
bool PrepareDataFolder(const Options& options, std::string& error);
std::string UsageText();

}  // namespace pellark
