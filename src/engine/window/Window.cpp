#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/render/SceneTarget.h"

namespace engine {

namespace {
void SetContextAttributes(bool depthBuffer) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}
}  // namespace

bool Window::Open(const Settings& s, std::string& error) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (s.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                               flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

std::unique_ptr<Window> Window::Create(const Settings& s, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window);
    // A window that has more pixels than the 3D scene is drawn with gets no depth buffer: the scene is
    // drawn into a smaller picture with its own, and a window without one is what lets Mesa's software
    // rasteriser lay that picture and the UI over it on its fast path. A smaller window keeps one, and
    // the scene is drawn straight into it.
    const bool depthBuffer =
        static_cast<long>(s.width) * static_cast<long>(s.height) <= SceneTarget::kDefaultMaxPixels;
    SetContextAttributes(depthBuffer);
    // GLX first: on X servers without a GPU its software path hands frames over through shared memory,
    // which takes a third of the frame time off. GLX cannot always hand out an ES context; EGL on X11
    // can, and it is what phones use, so it is the fallback.
    if (!w->Open(s, error)) {
        SDL_GL_UnloadLibrary();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        SetContextAttributes(depthBuffer);
        if (!w->Open(s, error)) return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for; both are null after a failed Open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void Window::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
void Window::WindowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

unsigned Window::id() const { return SDL_GetWindowID(window_); }

}  // namespace engine
