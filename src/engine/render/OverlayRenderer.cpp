/*
 * Turns the 2D draw list into textured triangles in screen pixels and draws them in batches. Draw
 * sets the GL state once, then appends six vertices per visible command; when the texture or clip
 * changes, Flush sends what has gathered. batchTexture_ and batchClip_ describe the vertices still
 * waiting, so they may change only after a Flush. Init must succeed before the first Draw, and the
 * GL context must be current for both and for the destructor.
 */
#include "engine/render/OverlayRenderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

#include "engine/render/GlVertexAttributes.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GpuResources.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TintedTextureShader.h"

namespace engine {
namespace {
// Maps pixels to clip space and turns y over, as the list counts downwards and GL upwards. On a
// 1280 x 720 screen the pixel (640, 180) becomes (0, 0.5).
const char* kVs = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
}  // namespace

// A zero name means Init never got as far as creating that object.
OverlayRenderer::~OverlayRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (sampler_) glDeleteSamplers(1, &sampler_);
}

bool OverlayRenderer::Init(std::string& error) {
    // Building the program first means that a failure returns before any buffer or sampler exists.
    if (!program_.Build(kVs, kTintedTextureFs, error)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The order follows the shader's locations: position 0, uv 1, colour 2.
    SetFloatAttributes(sizeof(Vertex), {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},
                                        {4, offsetof(Vertex, color)}});
    glBindVertexArray(0);
    // Pictures on screen never repeat: the same textures tile in the world, so the clamp lives here.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Plain linear filtering reads just the full-size image, so pictures need no mipmaps here.
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

// A width of zero or less means no clipping, while a height of zero or less with a positive width
// hides everything.
void OverlayRenderer::SetClip(const Rect& clip) {
    if (clip.width <= 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // The list counts from the top; GL from the bottom.
    auto x = static_cast<GLint>(std::floor(clip.x));
    // On a screen 720 high, a clip at y = 100 with height 50 starts at 720 - 150 = 570 from the
    // bottom.
    auto y = static_cast<GLint>(std::floor(static_cast<float>(height_) - (clip.y + clip.height)));
    // GL rejects a negative size and would keep the previous scissor box, hence the floor of zero
    // on the height.
    glScissor(x, y, static_cast<GLsizei>(std::ceil(clip.width)), static_cast<GLsizei>(std::ceil(std::max(clip.height, 0.0f))));
}

// Draws the waiting vertices with the batch's own texture and clip. It relies on the program,
// vertex array and buffer that Draw has bound. An empty batch returns at once and does not count
// as a draw call.
void OverlayRenderer::Flush(FrameStats& stats) {
    if (vertices_.empty()) return;
    SetClip(batchClip_);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // Clearing keeps the vector's memory for the next batch.
    vertices_.clear();
    ++stats.drawCalls;
}

void OverlayRenderer::Draw(const DrawList2D& list, GpuResources& gpu, TextRenderer& text, int width, int height,
                           FrameStats& stats) {
    if (list.commands().empty() || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    // The sampler overrides the wrap and filter settings of whatever texture is bound to unit 0.
    glBindSampler(0, sampler_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    batchTexture_ = 0;
    batchClip_ = {};

    for (const DrawCommand2D& cmd : list.commands()) {
        // Faded-out panels stay in the list; blending them changes no pixel, and their texts need no
        // textures.
        if (cmd.color.a <= 0) continue;
        Rect r = cmd.rect;
        Rect uv = cmd.uv;
        unsigned tex = 0;
        if (cmd.kind == DrawCommand2D::Kind::Text) {
            // Text is drawn as one picture per string, size and weight; without a picture the
            // command is skipped.
            const TextRenderer::Texture* t = text.Get(cmd.text, cmd.fontSize, cmd.bold);
            if (!t) continue;
            tex = t->id;
            float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
            // Negative aligns left, positive right and zero centres. In a box at x = 100 with
            // width 200, a text 80 wide starts at 100, 220 or 160.
            float x = cmd.align < 0 ? r.x : cmd.align > 0 ? r.x + r.width - w : r.x + (r.width - w) / 2;
            // Whole pixels keep the glyphs sharp.
            r = {std::round(x), std::round(r.y + (r.height - h) / 2), w, h};
            uv = {0, 0, 1, 1};
            ++stats.texts;
        } else {
            // A command without a texture name is a plain rectangle: it takes the white texture,
            // so its own colour shows unchanged.
            tex = cmd.texture.empty() ? gpu.white() : gpu.TextureAt(cmd.texture);
            if (!tex) continue;
            ++stats.quads2D;
        }
        // The old batch must go out before its texture and clip are replaced. Commands are not
        // sorted by texture, since later ones have to cover earlier ones.
        if (tex != batchTexture_ || !(cmd.clip == batchClip_)) {
            Flush(stats);
            batchTexture_ = tex;
            batchClip_ = cmd.clip;
        }
        // Corners go clockwise on screen from the top left, and the two triangles share the
        // diagonal from a to c.
        Vertex a{{r.x, r.y}, {uv.x, uv.y}, cmd.color};
        Vertex b{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, cmd.color};
        Vertex c{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, cmd.color};
        Vertex d{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, cmd.color};
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    // The last batch has no following change to send it.
    Flush(stats);
    glBindVertexArray(0);
    // Left bound, the sampler would stop textures on unit 0 from tiling in the next frame's 3D
    // view.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
