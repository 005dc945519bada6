#pragma once
// Draws each frame after the world has updated: the 3D view of every camera, then the UI's 2D draw
// list on top. Without a GPU (headless runs, tests) it draws nothing but still empties the draw list
// every frame, so the list never grows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/FrameStats.h"

namespace engine {

class Renderer : public System {
public:
    Renderer();
    ~Renderer() override;

    // Starts drawing with the OpenGL ES 3 context current on this thread. False, with the reason in
    // `error`, when the shaders cannot be built; the renderer then stays without a GPU.
    bool StartGpu(std::string& error);
    // Frees every GPU object; call while the context is still current.
    void StopGpu();
    bool hasGpu() const { return gpu_ != nullptr; }

    void EndFrame() override;

    // The frame just drawn (before the buffers are swapped), RGBA rows from the top. Empty without a GPU.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    // Saves the frame just drawn as a PNG; false without a GPU or when the file cannot be written.
    bool SaveScreenshot(const std::string& path) const;

    // The most pixels the 3D scene is drawn with; a larger screen gets the scene drawn smaller and
    // stretched over it, the UI still at the screen's own resolution. 0: always the screen's size.
    void SetSceneMaxPixels(long pixels) { sceneMaxPixels_ = pixels; }
    long sceneMaxPixels() const { return sceneMaxPixels_; }

    // Times each pass of the frame (the scene, its stretch over the screen, the UI) by `clock`, in
    // milliseconds, into stats(): the renderer waits for the GPU to finish after every pass, which costs
    // the frame the overlap of its passes, so only a profiling run sets it. Null turns it off.
    void SetPassClock(std::function<double()> clock) { passClock_ = std::move(clock); }

    const FrameStats& stats() const { return stats_; }
    // GPU copies held: meshes + textures (tests check that they are freed).
    size_t gpuObjectCount() const;
    // What the GPU copies take, in bytes, by kind (all 0 without a GPU).
    struct GpuMemory {
        size_t textures = 0, texts = 0, meshes = 0, sceneTarget = 0;
    };
    GpuMemory gpuMemory() const;

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
    FrameStats stats_;
    long frame_ = 0;
    long sceneMaxPixels_;
    bool screenHasDepth_ = false;
    std::function<double()> passClock_;
};

}  // namespace engine
