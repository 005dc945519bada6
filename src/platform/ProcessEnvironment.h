#pragma once

namespace platform {

// What the program's process may count on around it.
class ProcessEnvironment {
public:
    // Standard error is a terminal a person watches, which a progress line may redraw.
    static bool StandardErrorIsTerminal();
    // Worker processes can be started (a browser's page starts none).
    static bool CanStartProcesses();
};

}  // namespace platform
