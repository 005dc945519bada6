#pragma once
// The page around the game, where there is one. In a browser the canvas follows the page's size at
// the device's pixels, the page's safe area, tilt and back gesture reach the game, and the page hears
// what the game does (web/pre.js, the browser tests and the benchmark listen). A desktop window has
// no page: there nothing is done.

#include "engine/window/Window.h"

namespace engine {
class SdlInputSource;
}

namespace pellark {

class HostPage {
public:
    HostPage();
    ~HostPage();
    HostPage(const HostPage&) = delete;
    HostPage& operator=(const HostPage&) = delete;

    // How the window is made.
    static void Prepare(engine::Window::Settings& settings);
    // Before a frame reads its events.
    void BeforeFrame(engine::Window& window, engine::SdlInputSource& input);
    // After a frame was drawn.
    void AfterFrame();
    // The most pixels the 3D scene needs on this page (0: no opinion, as in a desktop window).
    long ScenePixels() const;
    // The game cannot start (the data folder is another game's): the page tells the player, and true.
    // A desktop window has no page and answers false; the game's own dialog says it there.
    static bool Refused();

private:
    struct State;
    State* state_ = nullptr;
};

}  // namespace pellark
