/*
 * Runs both jobs in turn on the calling thread, here first.
 */
#include "platform/InParallel.h"

namespace platform {

void InParallel(const std::function<void()>& aside, const std::function<void()>& here) {
    here();
    aside();
}

}  // namespace platform
