#pragma once
// The game on a desktop: a window with the renderer, sound, and mouse, keyboard and touch input around
// one GameSession. RunWindowed is what `pellark` runs; benchmarks and tests drive a DesktopLoop frame by
// frame.
#include <functional>
#include <memory>
#include <string>

#include "main/CommandLine.h"
#include "main/GameSession.h"
#include "main/HostPage.h"

namespace engine {
class Renderer;
class SdlInputSource;
class Window;
}  // namespace engine

namespace pellark {

class DesktopServices;

class DesktopLoop {
public:
    // Longest frame the game is told about: after a stall the game slows down instead of jumping.
    static constexpr float kMaxFrameTime = 0.1f;
    // Most frames run before one is drawn when nothing would change on screen.
    static constexpr int kMaxFramesAtOnce = 600;

    explicit DesktopLoop(const Options& options);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // Opens the window, starts drawing and sound (silent when there is no audio device), boots the
    // game and, as asked, the UI demo or the table. False, with the reason in `error`, when there is
    // no display, no GLES 3 or no start-up scene.
    bool Start(std::string& error);
    // Handles the window's events, then runs one frame of `frameTime` seconds (clamped) and draws it;
    // the picture is shown by Present. False once the game should end (window closed, Quit).
    bool Frame(float frameTime);
    // Saves the frame just drawn; call between Frame and Present.
    bool SaveScreenshot(const std::string& path) const;
    void Present();
    // The application goes away: the pause callbacks run so the save is kept.
    void Shutdown();
    // Frames at the pace of the clock until the game ends, `frames` have passed (-1: no limit) or
    // `beforeFrame`, called before each frame, says that frame is the last; the last one is saved to
    // `screenshot` when one is named, then `afterLast` runs. 1 when it could not be saved, else 0. In
    // a browser the page's animation frames run them and this never returns (platform/MainLoop.h).
    int RunFrames(long frames, const std::string& screenshot, const std::function<bool()>& beforeFrame = {},
                  const std::function<void()>& afterLast = {});

    GameSession& session() { return *session_; }
    // Start failed because another game is using the data folder.
    bool dataFolderTaken() const { return session_ && !session_->ownsDataFolder(); }
    // After that failure: the window says so in the game's own dialog, whose button ends the game.
    // False, with the reason, when the window cannot draw it.
    bool ShowFolderInUse(std::string& error);
    engine::Renderer& renderer();
    engine::Window& window() { return *window_; }

private:
    void SyncScreenSize();
    void LoadTableIfNothingShows();
    void SetPaused(bool paused);

    Options options_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::SdlInputSource> input_;
    std::unique_ptr<GameSession> session_;
    HostPage page_;
    bool closing_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    bool tableRequested_ = false;
    bool videoStarted_ = false;
    long defaultScenePixels_ = 0;  // the renderer's own cap on the scene's pixels
};

// The game in a window until it is closed, the game quits or `frames` have passed, with the outside
// services it was given; its frames keep them (in a browser the frames run on after main is left).
int RunWindowed(const Options& options, std::shared_ptr<const DesktopServices> services);

}  // namespace pellark
