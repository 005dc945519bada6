#pragma once
// The GPU copies of meshes and textures, made on first use and freed once the asset itself is gone
// (a ball destroyed, a theme's textures unloaded with the game scene).
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Mesh;
class Texture;

class GpuResources {
public:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        size_t bytes = 0;
    };

    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    const GpuMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
    // 0 for no texture.
    unsigned TextureFor(const std::shared_ptr<Texture>& texture);
    // Whether the texture has see-through texels (known once it is uploaded).
    bool HasAlpha(const std::shared_ptr<Texture>& texture);
    // A texture by resource path; 0 when it does not exist (reported once).
    unsigned TextureAt(const std::string& path);
    // An opaque white pixel: what a material without a texture samples.
    unsigned white() const { return white_; }

    // Frees the GPU copies of assets nobody holds any more, and hands freed heap pages back to the system.
    void Sweep();
    size_t meshCount() const { return meshes_.size(); }
    size_t textureCount() const { return textures_.size(); }
    // What the GPU copies take: texels and vertex and index buffers, in bytes.
    size_t textureBytes() const;
    size_t meshBytes() const;

private:
    template <typename T, typename G>
    struct Entry {
        std::weak_ptr<T> asset;
        G gpu;
    };
    std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
    struct GpuTexture {
        unsigned id = 0;
        bool alpha = false;
        size_t bytes = 0;
    };
    std::unordered_map<const Texture*, Entry<Texture, GpuTexture>> textures_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> byPath_;
    std::unordered_set<std::string> missing_;
    unsigned white_ = 0;
};

}  // namespace engine
