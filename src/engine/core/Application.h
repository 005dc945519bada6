#pragma once
#include <filesystem>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// What the game runs on and where it keeps its files. Tests and the developer flag --platform set the
// platform so every platform branch of the game runs here.
class Application {
public:
    static RuntimePlatform platform() { return platform_; }
    static void SetPlatform(RuntimePlatform p) { platform_ = p; }
    static bool IsMobile() { return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer; }

    static const std::filesystem::path& persistentDataPath() { return dataPath_; }
    static void SetPersistentDataPath(std::filesystem::path p) { dataPath_ = std::move(p); }

    // The saved-game slot's folder on platforms that keep it in a folder.
    static const std::filesystem::path& cloudDataPath() { return cloudPath_; }
    static void SetCloudDataPath(std::filesystem::path p) { cloudPath_ = std::move(p); }

    // A developer's server for this run (empty: the one the build names).
    static const std::string& serverOverride() { return server_; }
    static void SetServerOverride(std::string url) { server_ = std::move(url); }

    // Asks the main loop to end after this frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

    static RuntimePlatform ParsePlatform(const std::string& name, bool* ok = nullptr);

private:
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline std::filesystem::path dataPath_ = ".";
    static inline std::filesystem::path cloudPath_ = "cloud";
    static inline std::string server_;
    static inline bool quitRequested_ = false;
};

// The screen in pixels and the part of it not covered by notches or rounded corners.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
        hasSafeArea_ = false;
    }
    // The whole screen unless a safe area was set.
    static void safeArea(float& x, float& y, float& w, float& h) {
        if (hasSafeArea_) { x = safe_[0]; y = safe_[1]; w = safe_[2]; h = safe_[3]; }
        else { x = 0; y = 0; w = static_cast<float>(width_); h = static_cast<float>(height_); }
    }
    static void SetSafeArea(float x, float y, float w, float h) {
        safe_[0] = x; safe_[1] = y; safe_[2] = w; safe_[3] = h;
        hasSafeArea_ = true;
    }

private:
    static inline int width_ = 640, height_ = 960;
    static inline float safe_[4] = {0, 0, 640, 960};
    static inline bool hasSafeArea_ = false;
};

}  // namespace engine
