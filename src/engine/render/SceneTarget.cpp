#include "engine/render/SceneTarget.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>

#include <GLES2/gl2ext.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The picture is laid over the screen as a rectangle of two triangles, its corners made from the
// vertex number (no vertex buffer). Mesa's software rasteriser copies a screen-aligned rectangle whose
// shader does nothing but read a BGRA picture row by row with fixed-point filtering, into a window
// without a depth buffer, several times faster than it shades general triangles; one triangle
// covering the screen never takes that path.
const char* kBlitVs = R"(#version 300 es
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0),
                                 vec2(-1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
void main() {
    vec2 p = kCorners[gl_VertexID];
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// highp, and the texel written as it is read: a lowp sampler (the default) or any change to the texel
// keeps the rasteriser on its general path. The scene keeps its alpha at 1 (see SceneRenderer).
const char* kBlitFs = R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
uniform highp sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = texture(uScene, vUv);
}
)";
}  // namespace

SceneTarget::~SceneTarget() {
    Free();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init(std::string& error) {
    if (!blit_.Build(kBlitVs, kBlitFs, error)) return false;
    glGenVertexArrays(1, &vao_);
    // BGRA where the driver has it: the window's own order, which that fast copy wants. WebGL has not.
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    bgra_ = ext && std::strstr(ext, "GL_EXT_texture_format_BGRA8888");
    return true;
}

float SceneTarget::ScaleFor(int width, int height, long maxPixels) {
    double pixels = static_cast<double>(width) * static_cast<double>(height);
    if (maxPixels <= 0 || pixels <= static_cast<double>(maxPixels)) return 1.0f;
    double scale = std::sqrt(static_cast<double>(maxPixels) / pixels);
    // A whole number of screen pixels to a scene pixel, where that keeps most of the pixels the cap
    // allows: each scene pixel then covers a block of screen pixels, copied without filtering, which is
    // sharper and about half the work of blending neighbours (1080 x 1920 draws the table at 540 x 960).
    double whole = 1.0 / std::ceil(1.0 / scale - 1e-9);
    if (whole * whole >= kWholeRatioShare * scale * scale) return static_cast<float>(whole);
    return static_cast<float>(scale);
}

void SceneTarget::Free() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

unsigned SceneTarget::Allocate(int width, int height) {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    if (bgra_) glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    else glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    filter_ = 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_);
    return status;
}

bool SceneTarget::Bind(int width, int height) {
    if (broken_) return false;
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    screen_ = static_cast<unsigned>(screen);
    if (width != width_ || height != height_) {
        Free();
        GLenum status = Allocate(width, height);
        if (status != GL_FRAMEBUFFER_COMPLETE && bgra_) {
            // A driver may read BGRA pictures without drawing into them; RGBA it always can.
            Free();
            bgra_ = false;
            status = Allocate(width, height);
        }
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("render", "the scene's offscreen picture (", width, " x ", height,
                         ") is refused by the driver (status ", status,
                         "); drawing the scene straight to the screen, which has no depth buffer");
            Free();
            broken_ = true;
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void SceneTarget::Present(int width, int height) {
    // Nothing of the depth picture is needed again: a tiled GPU need not write it back to memory.
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    blit_.Use();
    glUniform1i(blit_.Uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Nearest where every picture pixel covers a whole block of screen pixels; otherwise linear, which
    // blends neighbouring pixels instead of doubling some rows and columns and not others.
    const bool whole = width % width_ == 0 && height % height_ == 0 && width / width_ == height / height_;
    const GLint filter = whole ? GL_NEAREST : GL_LINEAR;
    if (filter != filter_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        filter_ = filter;
    }
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

}  // namespace engine
