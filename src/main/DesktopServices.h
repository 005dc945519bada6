#pragma once
#include <string>

namespace pellark {

// The outside services of a desktop run. Linux gets its own: dialogs and windows drawn in the game,
// links in the browser, and a local game service (records in SQLite in the data folder, the saved
// game in the saved-game folder). --platform android gets local stand-ins of the phone's services:
// the same drawn native side, a Play Games client to sign in to (or not), and a social network with a
// local test user. Nothing leaves the computer.
class DesktopServices {
public:
    // For the platform a run was asked to take ("" = Linux).
    explicit DesktopServices(const std::string& platformName);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
};

}  // namespace pellark
