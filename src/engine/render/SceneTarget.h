#pragma once
// Where the 3D scene is drawn when the screen has more pixels than the scene needs (or has no depth
// buffer of its own): an offscreen picture with its depth buffer, of at most `maxPixels`, laid over
// the whole screen before the UI is drawn on top at the screen's own resolution. A window that large
// has no depth buffer (see Window): that is what lets the software rasteriser copy the picture and
// the UI's rectangles on its fast path.
// Filling pixels is what a phone's GPU (and the software rasteriser) spends its frame on, and on a
// small screen of many pixels the eye cannot tell the table drawn at half its width from the full
// picture (the table's art is made for a screen of about 600 x 1000); text and buttons stay sharp.
#include <string>

#include "engine/render/GlProgram.h"

namespace engine {

class SceneTarget {
public:
    // A 540 x 1200 phone's pixels: that phone and the 640 x 960 reference draw the table whole, a
    // 1080 x 1920 one draws it at 540 x 960 (see ScaleFor), a 720 x 1600 one at 540 x 1200.
    static constexpr long kDefaultMaxPixels = 540L * 1200L;
    // The least share of the cap's pixels a whole-number ratio of screen to scene pixels may keep.
    static constexpr double kWholeRatioShare = 0.75;

    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    bool Init(std::string& error);
    // The share of the screen's width and height the scene is drawn at: 1 when the screen has no more
    // than `maxPixels` (or the cap is 0, which means none); 1/n for a whole n where that keeps at least
    // kWholeRatioShare of `maxPixels`; else what makes `maxPixels`.
    static float ScaleFor(int width, int height, long maxPixels);
    // Makes the offscreen picture `width` x `height` (kept while the size stays) and draws into it.
    // False when the driver refuses the framebuffer; the scene is then drawn straight to the screen,
    // depth-tested only if the screen has a depth buffer.
    bool Bind(int width, int height);
    // Draws the picture over the whole screen (`width` x `height`) in the framebuffer that was bound
    // before Bind: the window's (which is not always number 0, as on iOS).
    void Present(int width, int height);
    // The offscreen picture's colour and depth, in bytes (0 while the scene is drawn straight to the screen).
    size_t bytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 8; }

private:
    // Makes the picture and its framebuffer; the framebuffer's status.
    unsigned Allocate(int width, int height);
    void Free();

    GlProgram blit_;
    unsigned vao_ = 0, framebuffer_ = 0, color_ = 0, depth_ = 0, screen_ = 0;
    int width_ = 0, height_ = 0;
    int filter_ = 0;  // the picture's filter as last set
    bool broken_ = false;
    bool bgra_ = false;
};

}  // namespace engine
