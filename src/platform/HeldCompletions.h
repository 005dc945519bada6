#pragma once
#include <functional>
#include <vector>

namespace platform {

// The completions a fake service holds until a test releases them, in whatever order it likes, as a
// real service answers when it pleases.
class HeldCompletions {
public:
    std::vector<std::function<void()>> pending;

    // Runs the completion at `index` of those still pending; false when there is none.
    bool Release(size_t index = 0) {
        if (index >= pending.size()) return false;
        auto fn = std::move(pending[index]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        fn();
        return true;
    }
    // Releases completions, and those they start, until none is left.
    void ReleaseAll() {
        while (Release(0)) {}
    }
};

}  // namespace platform
