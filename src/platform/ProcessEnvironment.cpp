/*
 * Answers for a POSIX process, where isatty tells whether standard error is a terminal.
 */
#include "platform/ProcessEnvironment.h"

#include <unistd.h>

namespace platform {

bool ProcessEnvironment::StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

bool ProcessEnvironment::CanStartProcesses() { return true; }

}  // namespace platform
