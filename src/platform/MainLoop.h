#pragma once
#include <functional>

namespace platform {

// The game's main loop: `frame` runs once per shown frame until it returns false, then `end` runs
// once. On a desktop this is a plain loop and RunMainLoop returns what `end` returned. In a browser
// the page's animation frames call `frame`, one each, and RunMainLoop never returns: its callers'
// stacks are unwound as by an exception, their objects destroyed, so what the frames need is owned by
// `frame` and `end` (copied).
int RunMainLoop(const std::function<bool()>& frame, const std::function<int()>& end);

}  // namespace platform
