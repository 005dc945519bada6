#pragma once
namespace engine {

// What the renderer drew in the last frame (benchmarks and tests read it).
struct FrameStats {
    int cameras = 0;
    int meshes = 0;
    int culled = 0;  // meshes and sprites left out because the camera cannot see them
    int sprites = 0;
    int effects = 0;
    int quads2D = 0;
    int texts = 0;
    int drawCalls = 0;
    int sceneWidth = 0, sceneHeight = 0;  // the pixels the 3D scene was drawn with
    // With a pass clock set (Renderer::SetPassClock): what each pass took by that clock, the GPU's work
    // included. The stretch is 0 while the scene is drawn straight to the screen.
    double sceneMs = 0, stretchMs = 0, uiMs = 0;
};

}  // namespace engine
