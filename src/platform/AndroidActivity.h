#pragma once
#include <string>
#include <vector>

#include "platform/ServiceSlot.h"

namespace platform {

// The engine's current Android activity, as far as the game asks it anything: its package manager's
// list of installed packages.
class AndroidActivity : public ServiceSlot<AndroidActivity> {
public:
    virtual ~AndroidActivity() = default;
    // Package names of the installed applications, as the package manager lists them for `flags`.
    virtual std::vector<std::string> GetInstalledPackages(int flags) = 0;
};

}  // namespace platform
