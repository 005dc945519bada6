#pragma once
// The game's window with an OpenGL ES 3.0 context (SDL2). Creating one may fail on a machine without a
// display or without GLES 3; Create then returns null and says why.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
public:
    struct Settings {
        std::string title = "Pellark";
        int width = 640, height = 960;
        bool resizable = true;
        bool highDpi = true;  // draw at the screen's own pixels, not at the window's points
        bool vsync = true;
        bool hidden = false;  // tests and benchmarks need no visible window
    };

    // Null when SDL's video, the window or the GL context cannot be had; `error` says which.
    static std::unique_ptr<Window> Create(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pixels of the GL framebuffer (differs from the window size on high-density screens).
    void DrawableSize(int& w, int& h) const;
    // Window points, in which SDL reports the mouse.
    void WindowSize(int& w, int& h) const;
    void ToggleFullscreen();
    void Swap();
    unsigned id() const;
    SDL_Window* handle() const { return window_; }

private:
    Window() = default;
    bool Open(const Settings& settings, std::string& error);
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace engine
