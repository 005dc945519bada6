#pragma once
// Where the 3D scene is drawn when the screen has more pixels than the scene needs: an offscreen
// picture of at most `maxPixels`, stretched over the whole screen before the UI is drawn on top at the
// screen's own resolution. Filling pixels is what a phone's GPU (and the software rasteriser) spends
// its frame on, and on a small screen of many pixels the eye cannot tell the table drawn at two
// thirds of them from the full picture; text and buttons stay sharp.
#include <string>

#include "engine/render/GlProgram.h"

namespace engine {

class SceneTarget {
public:
    // 720 x 1280: the table on a 1080 x 1920 phone drawn at two thirds; smaller screens draw it whole.
    static constexpr long kDefaultMaxPixels = 720L * 1280L;

    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    bool Init(std::string& error);
    // The share of the screen's width and height the scene is drawn at: 1 when the screen has no more
    // than `maxPixels` (or the cap is 0, which means none).
    static float ScaleFor(int width, int height, long maxPixels);
    // Makes the offscreen picture `width` x `height` (kept while the size stays) and draws into it.
    // False when the driver refuses the framebuffer; the scene is then drawn straight to the screen.
    bool Bind(int width, int height);
    // Draws the picture over the whole screen (`width` x `height`, the window's framebuffer bound).
    void Present(int width, int height);

private:
    void Free();

    GlProgram blit_;
    unsigned vao_ = 0, framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool broken_ = false;
};

}  // namespace engine
