/*
 * Passes method calls by name to the native side, on Android only. Every call goes through
 * GetPlugin, whose null result elsewhere is what makes the call do nothing or return its neutral
 * value. The methods keep no state of their own.
 */
#include "online/AndroidNativeHelper.h"

#include "engine/core/Application.h"
#include "platform/NativeSide.h"

namespace pellark {

bool AndroidNativeHelper::OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// Null means only that this is not Android; there the address of a reference is returned.
platform::NativeSide* AndroidNativeHelper::GetPlugin() {
    if (!OnAndroid()) return nullptr;
    // The slot is fetched each time rather than cached: a test may install another native side.
    return &platform::NativeSide::Active();
}

void AndroidNativeHelper::AndroidCall(const std::string& functionName, const std::vector<std::string>& varArgs) {
    if (platform::NativeSide* plugin = GetPlugin()) plugin->Call(functionName, varArgs);
}

void AndroidNativeHelper::AndroidCall(const std::string& functionName, int intArg, const std::string& stringArg) {
    if (platform::NativeSide* plugin = GetPlugin()) plugin->Call(functionName, intArg, stringArg);
}

bool AndroidNativeHelper::AndroidCallBool(const std::string& functionName) { return AndroidCallBool(functionName, {}); }

bool AndroidNativeHelper::AndroidCallBool(const std::string& functionName, const std::vector<std::string>& varArgs) {
    platform::NativeSide* plugin = GetPlugin();
    // False can mean that the native method said no or that there was no native side; callers
    // cannot tell the two apart.
    return plugin && plugin->CallBool(functionName, varArgs);
}

int AndroidNativeHelper::AndroidCallInt(const std::string& functionName, const std::vector<std::string>& varArgs) {
    platform::NativeSide* plugin = GetPlugin();
    // The same holds for 0 here, so it should not be the only sign of a successful call.
    return plugin ? plugin->CallInt(functionName, varArgs) : 0;
}

std::string AndroidNativeHelper::AndroidCallString(const std::string& functionName,
                                                   const std::vector<std::string>& varArgs) {
    platform::NativeSide* plugin = GetPlugin();
    return plugin ? plugin->CallString(functionName, varArgs) : std::string();
}

}  // namespace pellark
