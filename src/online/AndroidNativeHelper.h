#pragma once
#include <string>
#include <vector>

namespace platform {
class NativeSide;
}

namespace pellark {

// Calls into the application's native Android activity by method name. Off Android every call is
// skipped and answers false, 0 or the empty string.
class AndroidNativeHelper {
public:
    // The native main activity's class lives in this package; its class name is the native side's.
    static constexpr const char* myClass = "com.QuorvaneEntertainment.Pellark";

    // The native activity object: the native side installed for this run.
    static platform::NativeSide* GetPlugin();

    static void AndroidCall(const std::string& functionName, const std::vector<std::string>& varArgs);
    static void AndroidCall(const std::string& functionName, int intArg, const std::string& stringArg);
    static bool AndroidCallBool(const std::string& functionName);
    static bool AndroidCallBool(const std::string& functionName, const std::vector<std::string>& varArgs);
    static int AndroidCallInt(const std::string& functionName, const std::vector<std::string>& varArgs);
    static std::string AndroidCallString(const std::string& functionName, const std::vector<std::string>& varArgs);

private:
    static bool OnAndroid();
};

}  // namespace pellark
