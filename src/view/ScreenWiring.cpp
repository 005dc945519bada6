/*
 * Takes the links out of the member before undoing them, so a disconnect call that comes back to
 * this object does not disturb the loop.
 */
#include "view/ScreenWiring.h"

namespace pellark {

void ScreenWiring::DisconnectAll() {
    auto links = std::move(links_);
    links_.clear();
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        if (!it->sourceAlive.expired()) it->disconnect();
}

}  // namespace pellark
