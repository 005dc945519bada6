/*
 * Turns the command line into a single run and returns its exit code. Help and version answer
 * first, then the data folder is prepared, and what follows works on the options as that step left
 * them.
 */
#include <cstdio>
#include <memory>

#include "main/AssetRoots.h"
#include "main/Autoplay.h"
#include "main/CommandLine.h"
#include "main/DesktopLoop.h"
#include "main/DesktopServices.h"
#include "main/GameSession.h"
#include "main/Records.h"
#include "main/Replay.h"
#include "pellark/AssetPaths.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = pellark::ParseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "pellark: %s (see pellark --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", pellark::UsageText().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("Pellark %s\nassets: %s\n", pellark::build::VERSION, pellark::AssetRoots().front().c_str());
        return 0;
    }
    // Kept after help and version, so those two work even when the data folder cannot be prepared.
    if (!pellark::PrepareDataFolder(*options, error)) {
        std::fprintf(stderr, "pellark: %s\n", error.c_str());
        return 2;
    }
    if (options->records) return pellark::PrintRecords(options->dataDir);
    // Shared with the window's frames, which in a browser go on after main has been left.
    auto services = std::make_shared<pellark::DesktopServices>(options->platform);
    // The order decides between options given together: replay wins over autoplay, and both win
    // over plain headless, so RunReplay has to look at the headless flag itself.
    if (!options->replay.empty()) return pellark::RunReplay(*options, services);
    if (options->autoplayGames > 0) return pellark::RunAutoplay(*options, services);
    if (options->headless) return pellark::RunHeadless(*options);
    return pellark::RunWindowed(*options, std::move(services));
}
