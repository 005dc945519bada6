#pragma once

namespace pellark {

// The social network's SDK, present on Android and iOS builds only.
class FacebookHandler {
public:
    static void Init();
};

}  // namespace pellark
