/*
 * Runs two jobs side by side and joins before returning, so both may use the caller's locals.
 */
#include "platform/InParallel.h"

#include <thread>

namespace platform {

void InParallel(const std::function<void()>& aside, const std::function<void()>& here) {
    std::thread thread(aside);
    here();
    thread.join();
}

}  // namespace platform
