#pragma once
#include <string>

namespace pellark {

// The platform's cloud key-value store. Only iOS has one; elsewhere every key reads 0.
class ICloud {
public:
    static int GetValue(const std::string& key);
};

}  // namespace pellark
