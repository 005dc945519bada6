/*
 * Shows an alert on the Linux desktop for features found only in the phone and tablet versions,
 * and reports whether it did so.
 */
#include "prizes/PhoneOnly.h"

#include "engine/core/Application.h"
#include "platform/NativeSide.h"

namespace pellark {
namespace {
// Other platforms get false and no alert.
bool Explain(const char* title, const char* body) {
    if (engine::Application::platform() != engine::RuntimePlatform::LinuxPlayer) return false;
    platform::NativeSide::Active().ShowAlert(title, body);
    return true;
}
}  // namespace

bool PhoneOnly::ExplainFreeTickets() { return Explain(FREE_TICKETS_TITLE, FREE_TICKETS_BODY); }

bool PhoneOnly::ExplainSharing() { return Explain(SHARE_TITLE, SHARE_BODY); }

}  // namespace pellark
