#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

// Triangles with normals and texture coordinates. Physics builds triangle-mesh colliders from the same
// data the renderer draws, so what the player sees is what the ball hits.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    // Axis-aligned box centred on the origin.
    static std::shared_ptr<Mesh> Box(Vec3 size);
    static std::shared_ptr<Mesh> Sphere(float radius, int slices = 24, int stacks = 16);
    // Upright (along y) cylinder centred on the origin, with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // Upright tube: a ring wall between two radii with top and bottom faces (a hole's rim).
    static std::shared_ptr<Mesh> Tube(float innerRadius, float outerRadius, float height, int segments = 32);
    // Flat quad in the x-z plane facing up.
    static std::shared_ptr<Mesh> Plane(float width, float depth);
    // A ramp: a prism whose top rises from y = 0 at z = +depth/2 to y = height at z = -depth/2.
    static std::shared_ptr<Mesh> Wedge(float width, float height, float depth);
    // A rectangular plate with round holes cut in it (the backboard), in the x-z plane facing up.
    // holes: (x, z, radius) each, in the plate's coordinates. The fine grid of cells is what the ball
    // hits; `drawMesh` covers exactly the same cells with a few long strips.
    static std::shared_ptr<Mesh> PlateWithHoles(float width, float depth, const std::vector<Vec3>& holes);

    // {"shape": "box", "size": [x,y,z]} | {"shape": "sphere", "radius": r} | {"shape": "cylinder", "radius": r,
    // "height": h} | {"shape": "tube", "inner": r, "outer": R, "height": h} | {"shape": "plane", "size": [w,d]}
    // | {"shape": "wedge", "size": [w,h,d]} | {"shape": "plate", "size": [w,d], "holes": [[x,z,r], ...]}
    static std::shared_ptr<Mesh> FromJson(const Json& j);

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    uint32_t AddVertex(Vec3 p, Vec3 n, Vec2 uv) {
        vertices.push_back({p, n, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }

    // Drawn in place of this mesh when set: the same surface in fewer triangles.
    std::shared_ptr<Mesh> drawMesh;
    unsigned gpuHandle = 0;  // the renderer's vertex buffers, made on first draw
};

}  // namespace engine
