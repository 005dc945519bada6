/*
 * Turns a platform name into a RuntimePlatform by exact, case-sensitive match.
 */
#include "engine/core/Application.h"

namespace engine {

RuntimePlatform Application::ParsePlatform(const std::string& name, bool* ok) {
    if (ok) *ok = true;
    if (name == "android") return RuntimePlatform::Android;
    if (name == "ios") return RuntimePlatform::IPhonePlayer;
    if (name == "windows") return RuntimePlatform::WindowsPlayer;
    if (name == "macos") return RuntimePlatform::OSXPlayer;
    if (name == "linux") return RuntimePlatform::LinuxPlayer;
    // The fallback is the same value as for "linux", so only `ok` tells an unknown name apart.
    if (ok) *ok = false;
    return RuntimePlatform::LinuxPlayer;
}

}  // namespace engine
