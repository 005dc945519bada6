#include "online/GooglePlay.h"

#include "engine/core/Application.h"
#include "platform/NativeSide.h"

namespace pellark {

// The Play Games client exists only in Android builds, which this desktop build is not: there is no
// client to configure or to sign in with (also on a simulated Android platform), so nobody is ever
// signed in and the cloud save has no slot to write.
void GooglePlay::Init() {}

void GooglePlay::SignIn(bool) {}

bool GooglePlay::IsSignedIn() { return false; }

void GooglePlay::SaveToCloud() {}

void GooglePlay::ShowWindow() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    platform::NativeSide::Active().GooglePlayShowWindow(IsSignedIn());
}

}  // namespace pellark
