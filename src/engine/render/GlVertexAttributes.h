#pragma once
#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace engine {

// One float attribute of an interleaved vertex: how many floats, and where in the vertex they start.
struct FloatAttribute {
    GLint components;
    size_t offset;
};

// Points attributes 0, 1, 2 … of the bound vertex array at the bound buffer, in the order given.
inline void SetFloatAttributes(GLsizei stride, std::initializer_list<FloatAttribute> attributes) {
    GLuint index = 0;
    for (const FloatAttribute& a : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, a.components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
        ++index;
    }
}

}  // namespace engine
