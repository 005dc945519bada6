/*
 * Runs the drawing of a frame: it finds the cameras, draws the scene straight to the screen or
 * into a smaller target stretched over it, draws the UI on top and empties the list. The GPU parts
 * live together in Gpu, which exists only from a successful StartGpu until StopGpu, so code that
 * needs them checks gpu_ first. ReadPixels and SaveScreenshot read back what EndFrame drew.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GpuResources.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {
constexpr long kSweepEvery = 60;
}

struct Renderer::Gpu {
    GpuResources resources;
    TextRenderer text;
    SceneRenderer scene;
    SceneTarget sceneTarget;
    OverlayRenderer overlay;
};

Renderer::Renderer() : sceneMaxPixels_(SceneTarget::kDefaultMaxPixels) {}

// gpu_ is destroyed after this body, so unless StopGpu ran before, the context must still be
// current here.
Renderer::~Renderer() { DrawList2D::SetDrawn(false); }

bool Renderer::StartGpu(std::string& error) {
    // Built in a local, so a failed Init frees the parts already made and leaves gpu_ as it was.
    auto gpu = std::make_unique<Gpu>();
    if (!gpu->scene.Init(error) || !gpu->sceneTarget.Init(error) || !gpu->overlay.Init(error)) return false;
    // Every program is built: Mesa frees its library of built-in GLSL functions, a few megabytes.
    glReleaseShaderCompiler();
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    screenHasDepth_ = depthBits > 0;
    gpu_ = std::move(gpu);
    DrawList2D::SetDrawn(true);
    return true;
}

void Renderer::StopGpu() {
    gpu_.reset();
    DrawList2D::SetDrawn(false);
}

void Renderer::EndFrame() {
    DrawList2D& list = DrawList2D::Current();
    stats_ = {};
    if (gpu_) {
        int w = Screen::width(), h = Screen::height();
        float scale = SceneTarget::ScaleFor(w, h, sceneMaxPixels_);
        // At scale 0.5 a width of 1281 gives 640.5, rounded to 641; the minimum of 1 keeps a tiny
        // or zero side from becoming an empty target.
        int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
        int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
        // Each pass's time by the pass clock, once the GPU has finished it.
        double mark = 0;
        auto lap = [&](double* into) {
            if (!passClock_) return;
            glFinish();
            double now = passClock_();
            if (into) *into = now - mark;
            mark = now;
        };
        // Only sets the starting mark, so work queued before this point is not charged to the
        // scene.
        lap(nullptr);
        // Straight to the screen where it can: at the screen's size into a screen with a depth buffer,
        // or without a camera, when the scene is a black clear.
        const bool cameras = gpu_->scene.FindCameras();
        // FindCameras also fills the list that scene.Draw walks, so it has to run before Draw in
        // each frame.
        bool straight = !cameras || (scale >= 1 && screenHasDepth_);
        bool offscreen = !straight && gpu_->sceneTarget.Bind(sw, sh);
        // Also taken when Bind fails: the scene then goes to the screen at full size.
        if (!offscreen) sw = w, sh = h;
        gpu_->scene.Draw(gpu_->resources, sw, sh, stats_);
        lap(&stats_.sceneMs);
        if (offscreen) {
            gpu_->sceneTarget.Present(w, h);
            lap(&stats_.stretchMs);
        }
        stats_.sceneWidth = sw;
        stats_.sceneHeight = sh;
        gpu_->overlay.Draw(list, gpu_->resources, gpu_->text, w, h, stats_);
        lap(&stats_.uiMs);
        gpu_->text.EndFrame();
        if (++frame_ % kSweepEvery == 0) gpu_->resources.Sweep();
    }
    list.Clear();
}

std::vector<uint8_t> Renderer::ReadPixels(int& width, int& height) const {
    width = height = 0;
    if (!gpu_) return {};
    width = Screen::width();
    height = Screen::height();
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL hands the rows over bottom first.
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps each row with its mirror: of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = px.data() + static_cast<size_t>(y) * row;
        uint8_t* b = px.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return px;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<uint8_t> px = ReadPixels(w, h);
    if (px.empty()) return false;
    // The surface borrows the memory of `px` without copying it, so `px` must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    std::string why;
    bool ok = PngFile::Save(s, path, why);
    SDL_FreeSurface(s);
    if (!ok) Log::Error("render", "cannot write the screenshot ", path, ": ", why);
    return ok;
}

Renderer::GpuMemory Renderer::gpuMemory() const {
    if (!gpu_) return {};
    // Filled by position, so the order must match the fields of GpuMemory.
    return {gpu_->resources.textureBytes(), gpu_->text.textureBytes(), gpu_->resources.meshBytes(),
            gpu_->sceneTarget.bytes()};
}

size_t Renderer::gpuObjectCount() const {
    // Text textures and the scene target are not counted here.
    return gpu_ ? gpu_->resources.meshCount() + gpu_->resources.textureCount() : 0;
}

}  // namespace engine
