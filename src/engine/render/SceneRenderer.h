#pragma once
// Draws the 3D scene for every active camera: what no camera fills is cleared to black, each camera
// clears and draws inside its viewport rectangle. Meshes the camera cannot see are left out. Opaque
// meshes first, nearest first, lit by one directional light and ambient per vertex; then everything
// see-through (blended or additive meshes, sprites, particles, trails), farthest first.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GlProgram.h"

namespace engine {

class Camera;
class EffectRenderer;
class GpuResources;
class Material;
class MeshFilter;
class MeshRenderer;
class SpriteRenderer;
class Transform;

class SceneRenderer {
public:
    // The mesh programs: one per set of textures a material samples.
    static constexpr int kMeshVariants = 3;

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string& error);
    // Finds this frame's active cameras, before Draw; false when there is none, and the scene is
    // nothing but black.
    bool FindCameras();
    // Draws into the bound framebuffer of `width` x `height`: the screen, or a smaller picture of it
    // (each camera keeps its share of the screen).
    void Draw(GpuResources& gpu, int width, int height, FrameStats& stats);

private:
    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    struct MeshItem {
        const MeshRenderer* renderer;
        const MeshFilter* filter;
        const Transform* transform;
        Mat4 model;  // this frame's local-to-world
    };
    void Gather();
    void DrawCamera(Camera& cam, Vec2 target, GpuResources& gpu, FrameStats& stats);
    // Switches to the program for the material's textures and sets its uniforms.
    GlProgram& UseMaterial(const Material& m, GpuResources& gpu);
    void FlushQuads(unsigned texture, bool additive, FrameStats& stats);

    std::vector<Camera*> cameras_;
    std::vector<MeshItem> meshes_;
    std::vector<const SpriteRenderer*> sprites_;
    std::vector<const EffectRenderer*> effects_;
    Vec3 lightDir_;  // towards the light
    Color lightColor_, ambient_;

    GlProgram mesh_[kMeshVariants];
    GlProgram quad_;
    unsigned quadVao_ = 0, quadVbo_ = 0;
    std::vector<QuadVertex> quads_;
    Mat4 viewProj_;
    Vec3 cameraPos_, cameraRight_, cameraUp_, cameraForward_;
};

}  // namespace engine
