#pragma once
// Draws the UI's 2D draw list over the 3D view: screen pixels with the origin at the top left, in list
// order, consecutive quads with the same texture and clip in one batch.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"

namespace engine {

class DrawList2D;
class GpuResources;
class TextRenderer;

class OverlayRenderer {
public:
    OverlayRenderer() = default;
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    bool Init(std::string& error);
    void Draw(const DrawList2D& list, GpuResources& gpu, TextRenderer& text, int width, int height,
              FrameStats& stats);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    void Flush(FrameStats& stats);
    void SetClip(const Rect& clip);

    GlProgram program_;
    unsigned vao_ = 0, vbo_ = 0, sampler_ = 0;
    std::vector<Vertex> vertices_;
    unsigned batchTexture_ = 0;
    Rect batchClip_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
