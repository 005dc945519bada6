#pragma once
#include <string>
#include <vector>

#include "platform/AndroidActivity.h"

namespace platform {

// An activity whose package manager lists `packages`.
class FakeAndroidActivity : public AndroidActivity {
public:
    std::vector<std::string> packages;
    std::vector<int> flagsAsked;
    std::vector<std::string> GetInstalledPackages(int flags) override {
        flagsAsked.push_back(flags);
        return packages;
    }
};

}  // namespace platform
