#include "platform/MainLoop.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace platform {
namespace {
struct Loop {
    std::function<bool()> frame;
    std::function<int()> end;
};

EM_JS(void, TellThePageTheGameEnded, (int status), {
    if (Module.pellarkPage) Module.pellarkPage.ended(status);
});

void OneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    int status = loop->end();
    engine::Log::Info("pellark", "the game ended (", status, ")");
    TellThePageTheGameEnded(status);
}
}  // namespace

int RunMainLoop(const std::function<bool()>& frame, const std::function<int()>& end) {
    // Kept for the page's life: the loop is never left the ordinary way, and the stack of whoever
    // called is not kept for the frames (callbacks from the page run on it between them).
    static Loop loop;
    loop = {frame, end};
    // 0 frames a second: the browser's own animation frames.
    emscripten_set_main_loop_arg(&OneFrame, &loop, 0, 1);
    return 0;
}

}  // namespace platform
