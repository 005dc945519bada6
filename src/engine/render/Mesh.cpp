/*
 * Builds triangle meshes for simple shapes, either from code or from a JSON description. FromJson
 * picks a shape and calls its builder, which adds vertices and triangles through the helpers Quad,
 * Annulus and Wall or directly. Faces that meet at an edge get separate vertices, because a vertex
 * carries one normal. Corner order matters in each builder: the renderer culls back faces by
 * winding, so a swapped order makes a face vanish. The plate also carries a second, lighter mesh
 * for drawing.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {
namespace {
// Corners run round the face so that the cross product of b - a and c - a points along n. The
// normal is taken as given, so the caller must keep the two in agreement. The texture spans the
// quad once, from a at (0, 0) to c at (1, 1).
void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    uint32_t i0 = m.AddVertex(a, n, {0, 0}), i1 = m.AddVertex(b, n, {1, 0}), i2 = m.AddVertex(c, n, {1, 1}),
             i3 = m.AddVertex(d, n, {0, 1});
    m.AddTriangle(i0, i1, i2);
    m.AddTriangle(i0, i2, i3);
}
// A flat ring in a horizontal plane at height y, facing up or down.
void Annulus(Mesh& m, float r0, float r1, float y, int seg, bool up) {
    Vec3 n{0, up ? 1.0f : -1.0f, 0};
    for (int i = 0; i < seg; ++i) {
        float a0 = 2 * kPi * i / seg, a1 = 2 * kPi * (i + 1) / seg;
        Vec3 p0{r0 * std::cos(a0), y, r0 * std::sin(a0)}, p1{r1 * std::cos(a0), y, r1 * std::sin(a0)},
            p2{r1 * std::cos(a1), y, r1 * std::sin(a1)}, p3{r0 * std::cos(a1), y, r0 * std::sin(a1)};
        // Reversing the corners turns the face over. With r0 = 0 the two inner corners coincide,
        // so one of the quad's triangles has no area and the other is a slice of a full disc.
        if (up) Quad(m, p0, p3, p2, p1, n);
        else Quad(m, p0, p1, p2, p3, n);
    }
}
// Neighbouring segments repeat the vertices on their common edge but give them the same radial
// normal, so the wall shades as round. An inward wall flips both the normals and the winding. The
// texture goes round once: with 32 segments, segment 8 covers u from 0.25 to 0.28125.
void Wall(Mesh& m, float r, float h, int seg, bool outward) {
    for (int i = 0; i < seg; ++i) {
        float a0 = 2 * kPi * i / seg, a1 = 2 * kPi * (i + 1) / seg;
        Vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        Vec3 b0 = n0 * r + Vec3{0, -h / 2, 0}, b1 = n1 * r + Vec3{0, -h / 2, 0};
        Vec3 t0 = n0 * r + Vec3{0, h / 2, 0}, t1 = n1 * r + Vec3{0, h / 2, 0};
        float s = outward ? 1.0f : -1.0f;
        float u0 = static_cast<float>(i) / seg, u1 = static_cast<float>(i + 1) / seg;
        uint32_t v0 = m.AddVertex(b0, n0 * s, {u0, 0}), v1 = m.AddVertex(b1, n1 * s, {u1, 0}),
                 v2 = m.AddVertex(t1, n1 * s, {u1, 1}), v3 = m.AddVertex(t0, n0 * s, {u0, 1});
        if (outward) { m.AddTriangle(v0, v2, v1); m.AddTriangle(v0, v3, v2); }
        else { m.AddTriangle(v0, v1, v2); m.AddTriangle(v0, v2, v3); }
    }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Box(Vec3 s) {
    auto m = std::make_shared<Mesh>();
    float x = s.x / 2, y = s.y / 2, z = s.z / 2;
    // Six faces with four vertices each give 24 vertices, since a box corner needs three different
    // normals.
    Quad(*m, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, {0, 0, 1});
    Quad(*m, {x, -y, -z}, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {0, 0, -1});
    Quad(*m, {x, -y, z}, {x, -y, -z}, {x, y, -z}, {x, y, z}, {1, 0, 0});
    Quad(*m, {-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-1, 0, 0});
    Quad(*m, {-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}, {0, 1, 0});
    Quad(*m, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}, {0, -1, 0});
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float r, int slices, int stacks) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= stacks; ++i) {
        float v = static_cast<float>(i) / stacks, phi = v * kPi;
        // The last column repeats the first one's position with u = 1 instead of 0; sharing them
        // would squeeze the whole texture backwards into the last slice. The defaults of 24 slices
        // and 16 stacks give 17 rows of 25 vertices.
        for (int j = 0; j <= slices; ++j) {
            float u = static_cast<float>(j) / slices, th = u * 2 * kPi;
            Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            m->AddVertex(n * r, n, {u, 1 - v});
        }
    }
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            // b lies one row below a. With 24 slices, i = 1 and j = 2 give a = 27 and b = 52. At
            // the poles one triangle of each pair has no area.
            uint32_t a = static_cast<uint32_t>(i * (slices + 1) + j), b = a + static_cast<uint32_t>(slices + 1);
            m->AddTriangle(a, a + 1, b);
            m->AddTriangle(a + 1, b + 1, b);
        }
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float r, float h, int seg) {
    auto m = std::make_shared<Mesh>();
    Wall(*m, r, h, seg, true);
    // An inner radius of zero closes the ring into a cap.
    Annulus(*m, 0.0f, r, h / 2, seg, true);
    Annulus(*m, 0.0f, r, -h / 2, seg, false);
    return m;
}

std::shared_ptr<Mesh> Mesh::Tube(float r0, float r1, float h, int seg) {
    auto m = std::make_shared<Mesh>();
    Wall(*m, r1, h, seg, true);
    // The inner wall faces the axis, so one looking down the tube sees its inside.
    Wall(*m, r0, h, seg, false);
    Annulus(*m, r0, r1, h / 2, seg, true);
    Annulus(*m, r0, r1, -h / 2, seg, false);
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(float w, float d) {
    auto m = std::make_shared<Mesh>();
    Quad(*m, {-w / 2, 0, d / 2}, {w / 2, 0, d / 2}, {w / 2, 0, -d / 2}, {-w / 2, 0, -d / 2}, {0, 1, 0});
    return m;
}

std::shared_ptr<Mesh> Mesh::Wedge(float w, float h, float d) {
    auto m = std::make_shared<Mesh>();
    float x = w / 2, z = d / 2;
    // The face rises along (0, h, -d), and its dot product with (0, d, h) is zero. For h = 3 and d
    // = 4 the normal is (0, 0.8, 0.6).
    Vec3 slope = Vec3{0, d, h}.Normalized();  // normal of the rising face
    Quad(*m, {-x, 0, z}, {x, 0, z}, {x, h, -z}, {-x, h, -z}, slope);
    Quad(*m, {x, 0, -z}, {-x, 0, -z}, {-x, h, -z}, {x, h, -z}, {0, 0, -1});
    Quad(*m, {-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, -1, 0});
    uint32_t a = m->AddVertex({x, 0, z}, {1, 0, 0}, {0, 0}), b = m->AddVertex({x, 0, -z}, {1, 0, 0}, {1, 0}),
             c = m->AddVertex({x, h, -z}, {1, 0, 0}, {1, 1});
    m->AddTriangle(a, b, c);
    // The left side lists its upper corner second, the reverse of the right side, so that it faces
    // -x.
    a = m->AddVertex({-x, 0, z}, {-1, 0, 0}, {0, 0});
    b = m->AddVertex({-x, h, -z}, {-1, 0, 0}, {1, 1});
    c = m->AddVertex({-x, 0, -z}, {-1, 0, 0}, {1, 0});
    m->AddTriangle(a, b, c);
    return m;
}

std::shared_ptr<Mesh> Mesh::PlateWithHoles(float w, float d, const std::vector<Vec3>& holes) {
    // A fine grid of cells, leaving out those whose centre lies in a hole.
    auto m = std::make_shared<Mesh>();
    // The cell count is fixed, so cells grow with the plate and hole edges follow their steps. A
    // hole so small that it covers no cell centre leaves no opening.
    const int nx = 64, nz = 64;
    float cw = w / nx, cd = d / nz;
    Vec3 up{0, 1, 0};
    auto inHole = [&](float x, float z) {
        // A hole's y holds its z coordinate and its z holds the radius. A centre exactly on the
        // rim counts as plate.
        for (const Vec3& h : holes)
            if ((x - h.x) * (x - h.x) + (z - h.y) * (z - h.y) < h.z * h.z) return true;
        return false;
    };
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            float x0 = -w / 2 + i * cw, z0 = -d / 2 + k * cd;
            float cx = x0 + cw / 2, cz = z0 + cd / 2;
            if (inHole(cx, cz)) continue;
            auto uv = [&](float x, float z) { return Vec2{(x + w / 2) / w, (z + d / 2) / d}; };
            uint32_t a = m->AddVertex({x0, 0, z0 + cd}, up, uv(x0, z0 + cd));
            uint32_t b = m->AddVertex({x0 + cw, 0, z0 + cd}, up, uv(x0 + cw, z0 + cd));
            uint32_t c = m->AddVertex({x0 + cw, 0, z0}, up, uv(x0 + cw, z0));
            uint32_t e = m->AddVertex({x0, 0, z0}, up, uv(x0, z0));
            m->AddTriangle(a, b, c);
            m->AddTriangle(a, c, e);
        }
    // Each row of cells along z becomes one quad per run of cells outside the holes.
    auto draw = std::make_shared<Mesh>();
    for (int k = 0; k < nz; ++k) {
        float z0 = -d / 2 + k * cd, cz = z0 + cd / 2;
        // With cells 20 to 29 of a row in a hole, the row becomes two quads, over cells 0 to 19
        // and 30 to 63, in place of 54 cells. The centre is computed as in the grid above, so both
        // meshes keep the same cells.
        for (int i = 0; i < nx;) {
            if (inHole(-w / 2 + i * cw + cw / 2, cz)) {
                ++i;
                continue;
            }
            int end = i;
            while (end < nx && !inHole(-w / 2 + end * cw + cw / 2, cz)) ++end;
            float x0 = -w / 2 + i * cw, x1 = -w / 2 + end * cw;
            Quad(*draw, {x0, 0, z0 + cd}, {x1, 0, z0 + cd}, {x1, 0, z0}, {x0, 0, z0}, up);
            // Quad has just appended four vertices with the texture stretched over this strip
            // alone. They are given coordinates relative to the whole plate, so the picture runs
            // on across strips as it does in the grid.
            uint32_t first = static_cast<uint32_t>(draw->vertices.size() - 4);
            const Vec2 uv[4] = {{(x0 + w / 2) / w, (z0 + cd + d / 2) / d}, {(x1 + w / 2) / w, (z0 + cd + d / 2) / d},
                                {(x1 + w / 2) / w, (z0 + d / 2) / d}, {(x0 + w / 2) / w, (z0 + d / 2) / d}};
            for (int q = 0; q < 4; ++q) draw->vertices[first + q].uv = uv[q];
            i = end;
        }
    }
    m->drawMesh = std::move(draw);
    return m;
}

// Gives null for a missing or unknown shape. The defaults here replace those of the builders, so a
// cylinder from JSON has 32 segments and not 24; a sphere ignores "segments".
std::shared_ptr<Mesh> Mesh::FromJson(const Json& j) {
    std::string shape;
    if (!ReadField(j, "shape", shape)) return nullptr;
    Vec3 size{1, 1, 1};
    Vec2 size2{1, 1};
    float radius = 0.5f, height = 1.0f, inner = 0.4f, outer = 0.5f;
    int segments = 32;
    ReadField(j, "radius", radius);
    ReadField(j, "height", height);
    ReadField(j, "inner", inner);
    ReadField(j, "outer", outer);
    ReadField(j, "segments", segments);
    // "size" is read inside the branches because it has three numbers for a box or wedge and two
    // for a plane or plate.
    if (shape == "box") { ReadField(j, "size", size); return Box(size); }
    if (shape == "sphere") return Sphere(radius);
    if (shape == "cylinder") return Cylinder(radius, height, segments);
    if (shape == "tube") return Tube(inner, outer, height, segments);
    if (shape == "plane") { ReadField(j, "size", size2); return Plane(size2.x, size2.y); }
    if (shape == "wedge") { ReadField(j, "size", size); return Wedge(size.x, size.y, size.z); }
    if (shape == "plate") {
        ReadField(j, "size", size2);
        std::vector<Vec3> holes;
        ReadField(j, "holes", holes);
        return PlateWithHoles(size2.x, size2.y, holes);
    }
    return nullptr;
}

}  // namespace engine
