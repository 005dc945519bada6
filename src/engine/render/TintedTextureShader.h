#pragma once

namespace engine {

// The fragment shader of everything drawn as tinted textured quads, in 3D (sprites, particles,
// trails) and over the scene (the UI): the texture times the vertex colour. highp: the software
// rasteriser works in 32-bit floats, and a lowp sampler (the default) converts every texel it reads.
inline constexpr const char kTintedTextureFs[] = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform highp sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace engine
