#pragma once
#include <memory>

#include "platform/DesktopStandIns.h"

namespace pellark {

class GameFlow;

// The order the game starts in, carried out on the application controller: what happens when the
// controller is created, and what when the start-up scene starts and the front end begins loading.
// The controller keeps what it is asked for at any time (the sound switch, the totals' bridge, the
// background reactions); this holds only the one-time sequence.
class StartupSequence {
public:
    // The front end normally stands within a fraction of this; the loading screen only goes up at
    // start-up when it has not, so a quick start goes straight from the empty window to the menu.
    static constexpr float kLoadingScreenAfter = 0.5f;

    explicit StartupSequence(GameFlow& flow) : flow_(flow) {}

    // The controller has been created: the build's settings reach the engine before anything is
    // fetched or logged, services this desktop lacks get their stand-ins, then the controller's own
    // settings (old totals moved into the save record, screen scale, game starts, sound switch).
    void Created();
    // Every component of the start-up scene exists: the save file is read, the front end begins
    // loading, and the online services start behind it.
    void SceneStarted();
    // The controller goes: so do the stand-ins installed for it.
    void Ended();

private:
    GameFlow& flow_;
    std::unique_ptr<platform::DesktopStandIns> standIns_;
};

}  // namespace pellark
