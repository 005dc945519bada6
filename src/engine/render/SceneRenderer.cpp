#include "engine/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/GlVertexAttributes.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TintedTextureShader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Lit surfaces are lit per vertex: one directional light and ambient. On the flat faces that make up
// the table the diffuse light is the same at every pixel anyway, and the balls have vertices enough
// for a round highlight; the software rasteriser spends its time on pixels, not vertices. For the same
// reason everything that is straight along a triangle is worked out here and interpolated: the
// texture coordinates with their tiling and the flip (texture rows are stored from the top while uv v
// grows upwards), and the highlight as one number that scales the light's colour.
// uMode: 0 lit, 1 unlit, 2 additive.
const char* kMeshVs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform int uMode;
uniform float uSpecular;
uniform vec4 uTiling;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec2 vLightMapUv;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec2 st = aUv * uTiling.xy + uTiling.zw;
    vUv = vec2(st.x, 1.0 - st.y);
    vLightMapUv = vec2(aUv.x, 1.0 - aUv.y);
    vLight = vec4(1.0, 1.0, 1.0, 0.0);
    if (uMode == 0) {
        vec3 v = normalize(uCameraPos - world.xyz);
        vec3 n = normalize(uNormalMatrix * aNormal);
        n = faceforward(n, -v, n);
        float diffuse = max(dot(n, uLightDir), 0.0);
        vec3 h = normalize(uLightDir + v);
        // Schlick's stand-in for pow(x, 40): the same highlight for a fraction of the work.
        float x = max(dot(n, h), 0.0);
        vLight = vec4(uAmbient + uLightColor * diffuse, x / (40.0 - 39.0 * x) * uSpecular);
    }
    gl_Position = uViewProj * world;
}
)";

// No discard: it would cost the software rasteriser its early depth test, and see-through surfaces
// are blended in their own pass anyway. Each material gets the variant with only the textures it has:
// a sampler behind a uniform switch is still read at every pixel, and reading textures is most of what
// the scene costs. highp throughout: the software rasteriser works in 32-bit floats, and lower
// precision only adds conversions at every pixel.
const char* kMeshFs = R"(
precision highp float;
in vec2 vUv;
in vec2 vLightMapUv;
in vec4 vLight;
uniform highp sampler2D uMainTex;
uniform highp sampler2D uLightMap;
uniform vec4 uColor;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
    vec4 c = uColor;
#ifdef MAIN_TEXTURE
    c *= texture(uMainTex, vUv);
#endif
#ifdef LIGHT_MAP
    c.rgb *= texture(uLightMap, vLightMapUv).rgb;
#endif
    fragColor = vec4(c.rgb * vLight.rgb + uLightColor * vLight.a, c.a);
}
)";
// The variants by index: plain colour, main texture, main texture and light map.
const char* const kMeshFsDefines[SceneRenderer::kMeshVariants] = {
    "#version 300 es\n", "#version 300 es\n#define MAIN_TEXTURE\n",
    "#version 300 es\n#define MAIN_TEXTURE\n#define LIGHT_MAP\n"};

// Sprites, particles and trails arrive with their corners already in world space, so there is no
// model matrix and many quads can share one draw call.
const char* kQuadVs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The inverse transpose of the upper 3x3, so normals stay perpendicular under uneven scale.
void NormalMatrix(const Mat4& m, float out[9]) {
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
    float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
    float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
    // A, B and C are the cofactors of a, b and c, which gives the determinant from the same
    // products.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // A flattened matrix has no inverse, so the result is all zeros instead of a division by zero.
    // A uniform scale of 0.0001 already brings the determinant down to this limit.
    float s = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    // Column-major inverse transpose = the cofactor matrix / det, laid out by columns.
    float cof[9] = {A, B, C, -(b * i - c * h), a * i - c * g, -(a * h - b * g), b * f - c * e, -(a * f - c * d),
                    a * e - b * d};
    // A scale of (2, 1, 1) gives a determinant of 2 and the diagonal 0.5, 1, 1: normals shrink
    // along the axis that the surface stretches.
    for (int k = 0; k < 9; ++k) out[k] = cof[k] * s;
}

// Blended colours over what is there; the picture's alpha stays 1, so the copy to the screen can take
// it as it is (a window with alpha would show through otherwise).
void BlendOver(bool additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// Decides which pass a mesh belongs to. The limit just below 1 forgives rounding but not a real
// step in alpha: 254/255 is about 0.996 and counts as see-through.
bool Transparent(const Material& m, GpuResources& gpu) {
    return m.shader == "additive" || m.color.a < 0.999f || gpu.HasAlpha(m.mainTexture());
}

// What a material samples, as an index into the mesh programs.
int MeshVariant(bool mainTexture, bool lightMap) { return lightMap ? 2 : mainTexture ? 1 : 0; }

// The mesh's box in its own coordinates (the triangles drawn, where a lighter copy is drawn instead).
void LocalBounds(const Mesh& mesh, Vec3& lo, Vec3& hi) {
    const Mesh& drawn = mesh.drawMesh ? *mesh.drawMesh : mesh;
    lo = hi = drawn.vertices.empty() ? Vec3{} : drawn.vertices.front().position;
    for (const Mesh::Vertex& v : drawn.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
}

// Whether the box lies wholly beyond one side of the view volume (`clip` maps the box's coordinates to
// clip space): every corner outside the same plane.
bool OutsideView(const Mat4& clip, Vec3 lo, Vec3 hi) {
    int outside[6] = {};
    for (int k = 0; k < 8; ++k) {
        const Vec3 p{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
        float c[4];
        for (int r = 0; r < 4; ++r) c[r] = clip.at(r, 0) * p.x + clip.at(r, 1) * p.y + clip.at(r, 2) * p.z + clip.at(r, 3);
        outside[0] += c[0] < -c[3];
        outside[1] += c[0] > c[3];
        outside[2] += c[1] < -c[3];
        outside[3] += c[1] > c[3];
        outside[4] += c[2] < -c[3];
        outside[5] += c[2] > c[3];
    }
    return std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

// Only the sign matters to the caller: negative means the matrix mirrors. A scale of (-1, 1, 1)
// gives -1, while (-1, -1, 1) gives 1 and is just a half turn.
float Determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

}  // namespace

// The context must still be current. A zero name means that Init did not create the object.
SceneRenderer::~SceneRenderer() {
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
}

bool SceneRenderer::Init(std::string& error) {
    for (int v = 0; v < kMeshVariants; ++v)
        if (!mesh_[v].Build(kMeshVs, (std::string(kMeshFsDefines[v]) + kMeshFs).c_str(), error)) return false;
    if (!quad_.Build(kQuadVs, kTintedTextureFs, error)) return false;
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    SetFloatAttributes(sizeof(QuadVertex), {{3, offsetof(QuadVertex, position)}, {2, offsetof(QuadVertex, uv)},
                                            {4, offsetof(QuadVertex, color)}});
    glBindVertexArray(0);
    return true;
}

// Sorts the enabled components of active objects into the lists that DrawCamera walks, and works
// out the light. It runs once per frame, however many cameras there are.
void SceneRenderer::Gather() {
    meshes_.clear();
    sprites_.clear();
    effects_.clear();
    const Light* light = nullptr;
    GameObject::ForEachLiveObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                auto* mf = o.GetComponent<MeshFilter>();
                // DrawCamera uses the material and the mesh without asking again, so incomplete
                // pairs must be dropped here.
                if (mr->visible && mr->material && mf && mf->mesh) meshes_.push_back({mr, mf, &o.transform()});
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
                if (sr->visible && !sr->texturePath.empty()) sprites_.push_back(sr);
            } else if (auto* fx = dynamic_cast<EffectRenderer*>(comp)) {
                if (fx->visible) effects_.push_back(fx);
            } else if (auto* l = dynamic_cast<Light*>(comp)) {
                // The first light met wins; further ones are ignored.
                if (!light) light = l;
            }
        }
    });
    if (light) {
        // The shader wants the direction from the surface to the light, the reverse of the way it
        // shines. A light with forward (0, -1, 0) gives (0, 1, 0), and a floor facing up is then
        // lit in full.
        lightDir_ = -(light->transform().forward().Normalized());
        // Intensity scales the direct light but not the ambient colour. With the default values
        // red becomes 1.0 x 0.85 = 0.85.
        lightColor_ = {light->color.r * light->intensity, light->color.g * light->intensity,
                       light->color.b * light->intensity, 1};
        ambient_ = light->ambient;
    } else {
        // From above the player's shoulder, so the lane is bright and the hole rims throw their edge.
        Light defaults;
        // Normalized, this is about (0.30, 0.87, 0.39), so a surface facing straight up gets 0.87
        // of the direct light.
        lightDir_ = Vec3{0.35f, 1.0f, 0.45f}.Normalized();
        lightColor_ = {defaults.color.r * defaults.intensity, defaults.color.g * defaults.intensity,
                       defaults.color.b * defaults.intensity, 1};
        ambient_ = defaults.ambient;
    }
}

bool SceneRenderer::FindCameras() {
    cameras_.clear();
    GameObject::ForEachLiveObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Camera* c : o.GetComponents<Camera>())
            if (c->enabled()) cameras_.push_back(c);
    });
    return !cameras_.empty();
}

void SceneRenderer::Draw(GpuResources& gpu, int width, int height, FrameStats& stats) {
    Gather();
    const std::vector<Camera*>& cameras = cameras_;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    // A camera that fills the picture clears it itself; clearing it twice is a whole picture of pixels.
    bool covered = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        return c->rect.x <= 0 && c->rect.y <= 0 && c->rect.x + c->rect.width >= 1 && c->rect.y + c->rect.height >= 1;
    });
    if (!covered) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const Vec2 target{static_cast<float>(width), static_cast<float>(height)};
    for (Camera* cam : cameras) DrawCamera(*cam, target, gpu, stats);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

GlProgram& SceneRenderer::UseMaterial(const Material& m, GpuResources& gpu) {
    unsigned main = gpu.TextureFor(m.mainTexture());
    unsigned lightMap = gpu.TextureFor(m.GetTexture(Material::kLightMap));
    GlProgram& p = mesh_[MeshVariant(main != 0, lightMap != 0)];
    p.Use();
    glUniform4f(p.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(p.Uniform("uTiling"), m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform1i(p.Uniform("uMode"), m.shader == "unlit" ? 1 : m.shader == "additive" ? 2 : 0);
    glUniform1f(p.Uniform("uSpecular"), m.specular);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lightMap ? lightMap : gpu.white());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, main ? main : gpu.white());
    return p;
}

void SceneRenderer::FlushQuads(unsigned texture, bool additive, FrameStats& stats) {
    if (quads_.empty()) return;
    quad_.Use();
    glUniformMatrix4fv(quad_.Uniform("uViewProj"), 1, GL_FALSE, viewProj_.m);
    glUniform1i(quad_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    BlendOver(additive);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(QuadVertex)), quads_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size()));
    glBindVertexArray(0);
    quads_.clear();
    ++stats.drawCalls;
}

void SceneRenderer::DrawCamera(Camera& cam, Vec2 target, GpuResources& gpu, FrameStats& stats) {
    const Rect r{cam.rect.x * target.x, cam.rect.y * target.y, cam.rect.width * target.x, cam.rect.height * target.y};
    if (r.width < 1 || r.height < 1) return;
    ++stats.cameras;
    auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    auto w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    viewProj_ = cam.projectionMatrix() * cam.worldToCameraMatrix();
    Quat rot = cam.transform().rotation();
    cameraPos_ = cam.transform().position();
    cameraRight_ = rot * Vec3{1, 0, 0};
    cameraUp_ = rot * Vec3{0, 1, 0};
    cameraForward_ = rot * Vec3{0, 0, 1};
    auto depth = [&](Vec3 p) { return Vec3::Dot(p - cameraPos_, cameraForward_); };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes wind counter-clockwise seen from outside; the camera's z flip mirrors that on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    for (GlProgram& p : mesh_) {
        p.Use();
        glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, viewProj_.m);
        glUniform3f(p.Uniform("uLightDir"), lightDir_.x, lightDir_.y, lightDir_.z);
        glUniform3f(p.Uniform("uLightColor"), lightColor_.r, lightColor_.g, lightColor_.b);
        glUniform3f(p.Uniform("uAmbient"), ambient_.r, ambient_.g, ambient_.b);
        glUniform3f(p.Uniform("uCameraPos"), cameraPos_.x, cameraPos_.y, cameraPos_.z);
        glUniform1i(p.Uniform("uMainTex"), 0);
        glUniform1i(p.Uniform("uLightMap"), 1);
    }

    // See-through things wait for the opaque scene and are drawn farthest first.
    struct Later {
        float depth;
        int kind;  // 0 mesh, 1 sprite, 2 effect
        size_t index;
    };
    std::vector<Later> later;
    const Material* current = nullptr;
    GlProgram* program = nullptr;
    auto drawMesh = [&](const MeshItem& item) {
        const GpuResources::GpuMesh* g = gpu.MeshFor(item.filter->mesh);
        if (!g) return;
        if (item.renderer->material.get() != current) {
            current = item.renderer->material.get();
            program = &UseMaterial(*current, gpu);
        }
        // A mirroring scale turns the winding round once more.
        glFrontFace(Determinant3(item.model) < 0 ? GL_CCW : GL_CW);
        float nm[9];
        NormalMatrix(item.model, nm);
        glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, item.model.m);
        glUniformMatrix3fv(program->Uniform("uNormalMatrix"), 1, GL_FALSE, nm);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.meshes;
        ++stats.drawCalls;
    };
    // Meshes the camera cannot see are left out; the rest are ordered by the middle of their box, which
    // says where a mesh is even when its vertices sit far from its object's origin (the table's pieces
    // are all placed by their vertices). Opaque ones nearest first, so hidden pixels fail the depth test
    // before they are shaded.
    std::vector<Later> opaque;
    for (size_t i = 0; i < meshes_.size(); ++i) {
        MeshItem& item = meshes_[i];
        item.model = item.transform->localToWorldMatrix();
        Vec3 lo, hi;
        LocalBounds(*item.filter->mesh, lo, hi);
        if (OutsideView(viewProj_ * item.model, lo, hi)) {
            ++stats.culled;
            continue;
        }
        Later l{depth(item.model.TransformPoint((lo + hi) * 0.5f)), 0, i};
        if (Transparent(*item.renderer->material, gpu)) later.push_back(l);
        else opaque.push_back(l);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const Later& a, const Later& b) { return a.depth < b.depth; });
    for (const Later& l : opaque) drawMesh(meshes_[l.index]);
    glBindVertexArray(0);
    // A sprite the camera cannot see is left out before its picture is asked for, so a picture that
    // waits out of view (a callout above the table) is not even uploaded.
    for (size_t i = 0; i < sprites_.size(); ++i) {
        const SpriteRenderer& sprite = *sprites_[i];
        Vec3 scale = sprite.transform().lossyScale();
        float reach = (std::max(sprite.size.x, sprite.size.y) / 2 + sprite.offset.Length()) *
                      std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        Vec3 at = sprite.transform().position();
        if (OutsideView(viewProj_, at - Vec3{reach, reach, reach}, at + Vec3{reach, reach, reach})) {
            ++stats.culled;
            continue;
        }
        later.push_back({depth(at), 1, i});
    }
    for (size_t i = 0; i < effects_.size(); ++i) later.push_back({depth(effects_[i]->transform().position()), 2, i});
    std::stable_sort(later.begin(), later.end(), [](const Later& a, const Later& b) { return a.depth > b.depth; });

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Sprites, particles and trails are seen from either side.
    glDisable(GL_CULL_FACE);
    std::vector<EffectRenderer::Particle> particles;
    std::vector<EffectRenderer::TrailPoint> trail;
    for (const Later& l : later) {
        if (l.kind == 0) {
            const MeshItem& item = meshes_[l.index];
            bool additive = item.renderer->material->shader == "additive";
            BlendOver(additive);
            // Sprites and effects in between switch programs; the mesh programs keep their uniforms.
            current = nullptr;
            glEnable(GL_CULL_FACE);
            drawMesh(item);
            glDisable(GL_CULL_FACE);
            glBindVertexArray(0);
        } else if (l.kind == 1) {
            const SpriteRenderer& s = *sprites_[l.index];
            unsigned tex = gpu.TextureAt(s.texturePath);
            if (!tex) continue;
            int frames = std::max(s.frameCount, 1);
            float u0 = static_cast<float>(s.currentAnimation()) / static_cast<float>(frames);
            float u1 = static_cast<float>(s.currentAnimation() + 1) / static_cast<float>(frames);
            Vec3 corner[4];
            float hx = s.size.x / 2, hy = s.size.y / 2;
            const Vec2 local[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
            if (s.billboard) {
                Vec3 scale = s.transform().lossyScale();
                Vec3 centre = s.transform().position() + cameraRight_ * (s.offset.x * scale.x) +
                              cameraUp_ * (s.offset.y * scale.y);
                for (int k = 0; k < 4; ++k)
                    corner[k] = centre + cameraRight_ * (local[k].x * scale.x) + cameraUp_ * (local[k].y * scale.y);
            } else {
                Mat4 m = s.transform().localToWorldMatrix();
                for (int k = 0; k < 4; ++k)
                    corner[k] = m.TransformPoint({s.offset.x + local[k].x, s.offset.y + local[k].y, 0});
            }
            const Vec2 uv[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
            for (int k : {0, 1, 2, 0, 2, 3}) quads_.push_back({corner[k], uv[k], s.color});
            ++stats.sprites;
            FlushQuads(tex, false, stats);
        } else {
            const EffectRenderer& fx = *effects_[l.index];
            const Material* m = fx.material.get();
            unsigned tex = m ? gpu.TextureFor(m->mainTexture()) : 0;
            bool additive = !m || m->shader == "additive";
            Color tint = m ? m->color : Color::White();
            particles.clear();
            trail.clear();
            fx.CollectParticles(particles);
            fx.CollectTrail(trail);
            for (const auto& p : particles) {
                float c = std::cos(p.rotation * kDeg2Rad), sn = std::sin(p.rotation * kDeg2Rad);
                Vec3 right = (cameraRight_ * c + cameraUp_ * sn) * (p.size / 2);
                Vec3 up = (cameraUp_ * c - cameraRight_ * sn) * (p.size / 2);
                Vec3 q[4] = {p.position - right + up, p.position + right + up, p.position + right - up,
                             p.position - right - up};
                const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int k : {0, 1, 2, 0, 2, 3}) quads_.push_back({q[k], uv[k], p.color * tint});
            }
            for (size_t i = 0; i + 1 < trail.size(); ++i) {
                auto side = [&](size_t j) {
                    Vec3 along = trail[std::min(j + 1, trail.size() - 1)].position - trail[j > 0 ? j - 1 : 0].position;
                    Vec3 toEye = cameraPos_ - trail[j].position;
                    return Vec3::Cross(along, toEye).Normalized() * (trail[j].width / 2);
                };
                float v0 = static_cast<float>(i) / static_cast<float>(trail.size() - 1);
                float v1 = static_cast<float>(i + 1) / static_cast<float>(trail.size() - 1);
                Vec3 s0 = side(i), s1 = side(i + 1);
                QuadVertex a{trail[i].position - s0, {0, v0}, trail[i].color * tint};
                QuadVertex b{trail[i].position + s0, {1, v0}, trail[i].color * tint};
                QuadVertex c{trail[i + 1].position + s1, {1, v1}, trail[i + 1].color * tint};
                QuadVertex d{trail[i + 1].position - s1, {0, v1}, trail[i + 1].color * tint};
                quads_.insert(quads_.end(), {a, b, c, a, c, d});
            }
            if (!quads_.empty()) ++stats.effects;
            FlushQuads(tex ? tex : gpu.white(), additive, stats);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

}  // namespace engine
