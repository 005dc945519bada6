/*
 * Picks the installed native side, or else one shared desktop instance built on first need.
 */
#include "platform/NativeSide.h"

#include "platform/DesktopNativeSide.h"

namespace platform {

template class ServiceSlot<NativeSide>;

NativeSide& NativeSide::Active() {
    if (NativeSide* installed = Current()) return *installed;
    static DesktopNativeSide desktop;
    return desktop;
}

}  // namespace platform
