#pragma once
#include <functional>

namespace platform {

// Runs `aside` on a thread of its own while `here` runs on the calling thread, and returns once both
// are done; nothing either touches may be touched by the other. In a browser, which gives the game no
// threads, `here` runs first and then `aside`.
void InParallel(const std::function<void()>& aside, const std::function<void()>& here);

}  // namespace platform
