#include "platform/ProcessEnvironment.h"

// The browser's form: standard error is the console, and a page starts no processes.
namespace platform {

bool ProcessEnvironment::StandardErrorIsTerminal() { return false; }

bool ProcessEnvironment::CanStartProcesses() { return false; }

}  // namespace platform
