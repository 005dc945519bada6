#include "online/GooglePlay.h"

#include "engine/core/Application.h"
#include "platform/NativeSide.h"

namespace pellark {
namespace {
bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }
}  // namespace

// The Play Games client exists only in Android builds, which this desktop build is not; on a
// simulated Android platform no client is connected, so nobody is ever signed in.
void GooglePlay::Init() {
    if (!OnAndroid()) return;
}

void GooglePlay::SignIn(bool) {
    if (!OnAndroid()) return;
}

bool GooglePlay::IsSignedIn() { return false; }

void GooglePlay::SaveToCloud() {
    if (!IsSignedIn()) return;
}

}  // namespace pellark

namespace pellark {

void GooglePlay::ShowWindow() {
    if (!OnAndroid()) return;
    platform::NativeSide::Active().GooglePlayShowWindow(IsSignedIn());
}

}  // namespace pellark
