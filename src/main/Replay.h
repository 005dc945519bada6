#pragma once
#include <memory>

#include "main/CommandLine.h"
#include "main/DesktopServices.h"

namespace pellark {

// `--replay FILE`: in a window the game starts as usual and plays the record once the main menu is
// up, then carries on; headless it plays the record as fast as it goes and prints the score it ended
// on (in the log, as "FILE: score N, as recorded"). 0 when the replay ends on the recorded score, 1 when it does not, 2 when the record is refused
// (unreadable, changed since it was written, another version or another table).
int RunReplay(const Options& options, std::shared_ptr<const DesktopServices> services);

}  // namespace pellark
