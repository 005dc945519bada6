#pragma once

namespace pellark {

// Game Center on iOS. Every operation does nothing on other platforms.
class GameCenter {
public:
    static void Init();
};

}  // namespace pellark
