#pragma once
namespace engine {

// What the renderer drew in the last frame (benchmarks and tests read it).
struct FrameStats {
    int cameras = 0;
    int meshes = 0;
    int sprites = 0;
    int effects = 0;
    int quads2D = 0;
    int texts = 0;
    int drawCalls = 0;
    int sceneWidth = 0, sceneHeight = 0;  // the pixels the 3D scene was drawn with
};

}  // namespace engine
