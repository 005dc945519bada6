#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
// Bullet's triangle shape only points at its triangles. They are built once per mesh and scale, with
// their tree, the edge information that lets a ball roll across the seams between triangles without a
// bump, and the shape itself, which every collider of that mesh and scale shares: the table is rebuilt
// for every game, from the same shared meshes, and a mesh never changes once made.
struct TriangleData {
    std::weak_ptr<const Mesh> mesh;
    Vec3 scale;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btTriangleInfoMap edges;
};
using Triangles = std::vector<std::array<Vec3, 3>>;

// A flat mesh made of equal grid cells (a plate with holes cut in it, say) becomes one long strip per
// run of cells between holes, and runs repeated in the rows below join into one block: the same
// surface with far fewer triangles, so a ball touches a few triangles instead of hundreds. Each
// block's long edges carry the corners of the strips beside it, so every inner edge is still shared by
// exactly two triangles. Anything else is left as it is.
std::optional<Triangles> MergeFlatGrid(const Mesh& mesh) {
    constexpr float kEps = 1e-5f;
    if (mesh.vertices.empty() || mesh.indices.size() < 6) return std::nullopt;
    float y = mesh.vertices[0].position.y;
    std::set<float> xs, zs;
    for (const auto& v : mesh.vertices) {
        if (std::fabs(v.position.y - y) > kEps) return std::nullopt;
        xs.insert(v.position.x);
        zs.insert(v.position.z);
    }
    // Neighbouring cells compute their shared corner separately, so equal coordinates may differ in the
    // last bits.
    auto lines = [](const std::set<float>& v) {
        std::vector<float> out;
        for (float f : v)
            if (out.empty() || f - out.back() > kEps) out.push_back(f);
        return out;
    };
    std::vector<float> gx = lines(xs), gz = lines(zs);
    if (gx.size() < 2 || gz.size() < 2) return std::nullopt;
    auto cellOf = [](const std::vector<float>& g, float lo, float hi) -> int {
        auto it = std::lower_bound(g.begin(), g.end(), lo - kEps);
        if (it == g.end() || std::fabs(*it - lo) > kEps || it + 1 == g.end() || std::fabs(*(it + 1) - hi) > kEps) return -1;
        return static_cast<int>(it - g.begin());
    };
    // Every triangle must fill half of exactly one cell.
    std::vector<std::vector<char>> covered(gz.size() - 1, std::vector<char>(gx.size() - 1, 0));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
        for (int k = 0; k < 3; ++k) {
            uint32_t i = mesh.indices[t + static_cast<size_t>(k)];
            if (i >= mesh.vertices.size()) return std::nullopt;
            Vec3 p = mesh.vertices[i].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
        }
        int cx = cellOf(gx, x0, x1), cz = cellOf(gz, z0, z1);
        if (cx < 0 || cz < 0) return std::nullopt;
        ++covered[static_cast<size_t>(cz)][static_cast<size_t>(cx)];
    }
    size_t rows = gz.size() - 1, cols = gx.size() - 1;
    std::vector<std::vector<std::pair<size_t, size_t>>> runs(rows);  // [first, last + 1) columns per row
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < cols;) {
            if (covered[r][c] != 2) {
                if (covered[r][c] != 0) return std::nullopt;
                ++c;
                continue;
            }
            size_t e = c;
            while (e < cols && covered[r][e] == 2) ++e;
            runs[r].push_back({c, e});
            c = e;
        }
    auto corners = [&](size_t r, std::set<size_t>& out) {
        for (auto [a, b] : runs[r]) out.insert({a, b});
    };
    // Wind the strips like the cells, so the surface faces the same side.
    const Vec3 p0 = mesh.vertices[mesh.indices[0]].position, p1 = mesh.vertices[mesh.indices[1]].position,
               p2 = mesh.vertices[mesh.indices[2]].position;
    bool up = Vec3::Cross(p1 - p0, p2 - p0).y > 0;
    Triangles tris;
    auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        bool isUp = Vec3::Cross(b - a, c - a).y > 0;
        if (isUp == up) tris.push_back({a, b, c});
        else tris.push_back({a, c, b});
    };
    // Equal runs in consecutive rows make one block; the cells beside a block are empty in all its rows
    // (runs are as long as they go), so only its top and bottom edges carry corners of other strips.
    struct Block {
        size_t r0, r1, a, b;
    };
    std::vector<Block> blocks;
    for (size_t r = 0; r < rows; ++r)
        for (const auto& run : runs[r]) {
            // Named copies: clang 14 cannot capture structured bindings in the lambda below.
            size_t a = run.first, b = run.second;
            auto open = std::find_if(blocks.begin(), blocks.end(),
                                     [&](const Block& k) { return k.r1 == r && k.a == a && k.b == b; });
            if (open != blocks.end()) open->r1 = r + 1;
            else blocks.push_back({r, r + 1, a, b});
        }
    for (const Block& k : blocks) {
        std::set<size_t> low{k.a, k.b}, high{k.a, k.b};
        if (k.r0 > 0) corners(k.r0 - 1, low);
        if (k.r1 < rows) corners(k.r1, high);
        std::vector<float> bottom, top;
        for (size_t c : low)
            if (c >= k.a && c <= k.b) bottom.push_back(gx[c]);
        for (size_t c : high)
            if (c >= k.a && c <= k.b) top.push_back(gx[c]);
        float z0 = gz[k.r0], z1 = gz[k.r1];
        // Zip the two edges together, always advancing the one whose next corner comes first.
        size_t i = 0, j = 0;
        while (i + 1 < bottom.size() || j + 1 < top.size()) {
            bool stepBottom = j + 1 >= top.size() || (i + 1 < bottom.size() && bottom[i + 1] <= top[j + 1]);
            Vec3 b0{bottom[i], y, z0}, t0{top[j], y, z1};
            if (stepBottom) {
                add(b0, Vec3{bottom[i + 1], y, z0}, t0);
                ++i;
            } else {
                add(b0, Vec3{top[j + 1], y, z1}, t0);
                ++j;
            }
        }
    }
    return tris;
}

}  // namespace

void MeshCollider::Awake() {
    if (!mesh)
        if (auto* filter = GetComponent<MeshFilter>()) mesh = filter->mesh;
    Collider::Awake();
}

Vec3 MeshCollider::halfExtents() const {
    if (!mesh || mesh->vertices.empty()) return {};
    Vec3 s = transform().lossyScale();
    Vec3 lo = mesh->vertices[0].position, hi = lo;
    for (const auto& v : mesh->vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    return Vec3::Scale(hi - lo, s) * 0.5f;
}

std::shared_ptr<btCollisionShape> MeshCollider::CreateShape() const {
    if (!mesh || mesh->indices.size() < 3) return nullptr;
    Vec3 s = transform().lossyScale();
    static std::vector<std::shared_ptr<TriangleData>> built;
    for (const auto& d : built)
        if (d->mesh.lock() == mesh && d->scale == s) return std::shared_ptr<btCollisionShape>(d, d->shape.get());
    auto tris = std::make_unique<btTriangleMesh>(true, false);
    auto bt = [&](Vec3 p) {
        p = Vec3::Scale(p, s);
        return btVector3(p.x, p.y, p.z);
    };
    if (auto merged = MergeFlatGrid(*mesh)) {
        for (const auto& t : *merged) tris->addTriangle(bt(t[0]), bt(t[1]), bt(t[2]), false);
    } else {
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
            if (std::max({a, b, c}) >= mesh->vertices.size()) continue;
            tris->addTriangle(bt(mesh->vertices[a].position), bt(mesh->vertices[b].position),
                              bt(mesh->vertices[c].position), false);
        }
    }
    if (tris->getNumTriangles() == 0) return nullptr;
    auto d = std::make_shared<TriangleData>();
    d->mesh = mesh;
    d->scale = s;
    d->triangles = std::move(tris);
    d->shape = std::make_unique<btBvhTriangleMeshShape>(d->triangles.get(), true);
    btGenerateInternalEdgeInfo(d->shape.get(), &d->edges);
    d->shape->setTriangleInfoMap(&d->edges);
    d->shape->setMargin(0.001f);
    // A handful of fixed meshes per table; a cap keeps a long run of different tables bounded.
    constexpr size_t kMaxBuilt = 16;
    if (built.size() == kMaxBuilt) built.erase(built.begin());
    built.push_back(d);
    return std::shared_ptr<btCollisionShape>(d, d->shape.get());
}

}  // namespace engine
