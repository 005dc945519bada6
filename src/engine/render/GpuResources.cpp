#include "engine/render/GpuResources.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlVertexAttributes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Filtering and wrapping of the bound texture as the 3D scene samples it. Floors and walls tile their
// textures; the UI clamps with its own sampler. No mipmaps, though the far end of the lane and the
// backboard are drawn at a third of their size and less (bench_table_memory tells): mip levels there
// cost 3.5 MB at the table, a third for the levels and the rest for the software rasteriser's shaders
// built for mip sampling, and blur the lane's walls seen at a slant; sharpening them again with
// anisotropic filtering makes a frame nearly three times as slow there.
void SetSceneSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// How a picture's texels are kept on the GPU. A software driver keeps them in the game's own memory,
// and a phone's GPU shares the phone's: an opaque picture needs no alpha, a grey one (the light maps)
// one channel. Both formats are core in OpenGL ES 3 and WebGL 2 and sample as the RGBA picture would.
enum class TexelFormat { kGrey, kRgb565, kRgba };

// One walk over the texels: the format, and whether the picture is see-through enough to be blended
// (a texel under 250).
TexelFormat FormatFor(const std::vector<uint8_t>& px, bool& seeThrough) {
    bool grey = true, opaque = true;
    seeThrough = false;
    for (size_t i = 0; i < px.size() && !seeThrough; i += 4) {
        opaque = opaque && px[i + 3] == 255;
        seeThrough = px[i + 3] < 250;
        grey = grey && px[i] == px[i + 1] && px[i] == px[i + 2];
    }
    if (!opaque) return TexelFormat::kRgba;
    return grey ? TexelFormat::kGrey : TexelFormat::kRgb565;
}

size_t BytesPerTexel(TexelFormat f) { return f == TexelFormat::kGrey ? 1 : f == TexelFormat::kRgb565 ? 2 : 4; }

// An 8-bit channel at `bits`, dithered by a 4 x 4 ordered pattern so that gradients (the menu's
// backdrop, the lane's wood) keep their smoothness instead of breaking into bands; 0 and 255 stay
// exact, so flat colours keep theirs.
unsigned Quantise(uint8_t v, int bits, int x, int y) {
    static constexpr uint8_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const unsigned top = (1u << bits) - 1;
    const unsigned threshold = kBayer[y & 3][x & 3] * 16u + 8u;
    return (v * top + threshold) / 255u;
}

void UploadTexels(TexelFormat format, int width, int height, const std::vector<uint8_t>& px) {
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (format == TexelFormat::kRgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    } else if (format == TexelFormat::kGrey) {
        std::vector<uint8_t> grey(n);
        for (size_t i = 0; i < n; ++i) grey[i] = px[i * 4];
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, grey.data());
    } else {
        std::vector<uint16_t> packed(n);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
                const uint8_t* p = &px[i * 4];
                packed[i] = static_cast<uint16_t>(Quantise(p[0], 5, x, y) << 11 | Quantise(p[1], 6, x, y) << 5 |
                                                  Quantise(p[2], 5, x, y));
            }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed.data());
    }
}

void FreeMesh(const GpuResources::GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}
}  // namespace

GpuResources::GpuResources() {
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // Sampled like every other texture, so the software rasteriser's shaders built for textured
    // surfaces serve the plain ones too instead of compiling a variant of their own.
    SetSceneSampling();
}

GpuResources::~GpuResources() {
    for (auto& [ptr, e] : meshes_) {
        FreeMesh(e.gpu);
        if (auto m = e.asset.lock()) m->gpuHandle = 0;
    }
    for (auto& [ptr, e] : textures_) {
        glDeleteTextures(1, &e.gpu.id);
        if (auto t = e.asset.lock()) {
            t->gpuHandle = 0;
            t->gpuBytes = 0;
        }
    }
    glDeleteTextures(1, &white_);
}

const GpuResources::GpuMesh* GpuResources::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        // A new mesh may live where a freed one did.
        if (it->second.asset.lock() == mesh) return &it->second.gpu;
        FreeMesh(it->second.gpu);
        meshes_.erase(it);
    }
    const Mesh& drawn = mesh->drawMesh && !mesh->drawMesh->indices.empty() ? *mesh->drawMesh : *mesh;
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.vertices.size() * sizeof(Mesh::Vertex)),
                 drawn.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.indices.size() * sizeof(uint32_t)),
                 drawn.indices.data(), GL_STATIC_DRAW);
    SetFloatAttributes(sizeof(Mesh::Vertex), {{3, offsetof(Mesh::Vertex, position)},
                                              {3, offsetof(Mesh::Vertex, normal)}, {2, offsetof(Mesh::Vertex, uv)}});
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(drawn.indices.size());
    g.bytes = drawn.vertices.size() * sizeof(Mesh::Vertex) + drawn.indices.size() * sizeof(uint32_t);
    mesh->gpuHandle = g.vao;
    auto [pos, inserted] = meshes_.emplace(mesh.get(), Entry<Mesh, GpuMesh>{mesh, g});
    return &pos->second.gpu;
}

unsigned GpuResources::TextureFor(const std::shared_ptr<Texture>& tex) {
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return 0;
    auto it = textures_.find(tex.get());
    if (it != textures_.end() && it->second.asset.lock() != tex) {
        glDeleteTextures(1, &it->second.gpu.id);
        textures_.erase(it);
        it = textures_.end();
    }
    if (it == textures_.end()) {
        const auto& px = tex->pixels();
        if (px.size() != static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()) * 4) return 0;
        unsigned id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        bool alpha = false;
        const TexelFormat format = FormatFor(px, alpha);
        UploadTexels(format, tex->width(), tex->height(), px);
        SetSceneSampling();
        const size_t bytes = static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()) * BytesPerTexel(format);
        tex->gpuHandle = id;
        tex->gpuBytes = bytes;
        // The GPU holds the picture now; a picture from a file can be read again if it is ever needed.
        tex->ReleasePixels();
        it = textures_.emplace(tex.get(), Entry<Texture, GpuTexture>{tex, {id, alpha, bytes}}).first;
    }
    return it->second.gpu.id;
}

bool GpuResources::HasAlpha(const std::shared_ptr<Texture>& tex) {
    if (!TextureFor(tex)) return false;
    return textures_.find(tex.get())->second.gpu.alpha;
}

unsigned GpuResources::TextureAt(const std::string& path) {
    if (path.empty()) return 0;
    if (missing_.count(path)) return TextureFor(Texture::StandIn());
    auto it = byPath_.find(path);
    std::shared_ptr<Texture> tex = it == byPath_.end() ? nullptr : it->second.lock();
    if (!tex) tex = Resources::Load<Texture>(path);
    if (!tex) {
        // Resources has said which file; the stand-in shows where the picture should be.
        missing_.insert(path);
        return TextureFor(Texture::StandIn());
    }
    byPath_[path] = tex;
    return TextureFor(tex);
}

size_t GpuResources::textureBytes() const {
    size_t n = 0;
    for (const auto& [ptr, e] : textures_) n += e.gpu.bytes;
    return n;
}

size_t GpuResources::meshBytes() const {
    size_t n = 0;
    for (const auto& [ptr, e] : meshes_) n += e.gpu.bytes;
    return n;
}

void GpuResources::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.asset.expired()) {
            FreeMesh(it->second.gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.asset.expired()) {
            glDeleteTextures(1, &it->second.gpu.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = byPath_.begin(); it != byPath_.end();) it = it->second.expired() ? byPath_.erase(it) : std::next(it);
#ifdef __GLIBC__
    // Picture buffers freed after their upload, and whatever a scene load left behind, would otherwise
    // stay resident in the heap until something reuses them.
    malloc_trim(0);
#endif
}

}  // namespace engine
