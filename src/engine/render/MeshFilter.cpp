#include "engine/render/MeshFilter.h"

#include <deque>
#include <string>
#include <unordered_map>


namespace engine {

namespace {
// A mesh made from a shape description is the same every time, and nothing changes a mesh once made,
// so copies share it: the table, rebuilt for every game, would otherwise make its backboard and each
// ball's sphere again. A cap keeps a long run of different tables bounded.
std::shared_ptr<Mesh> SharedMesh(const Json& j) {
    static std::unordered_map<std::string, std::shared_ptr<Mesh>> made;
    static std::deque<std::string> order;
    constexpr size_t kMaxKept = 256;
    std::string key = j.dump();
    if (auto it = made.find(key); it != made.end()) {
        // The first copy was read field by field and said what it did not know.
        FieldWatch::TouchAll(j);
        return it->second;
    }
    auto mesh = Mesh::FromJson(j);
    if (!mesh) return nullptr;
    if (order.size() == kMaxKept) {
        made.erase(order.front());
        order.pop_front();
    }
    order.push_back(key);
    made.emplace(std::move(key), mesh);
    return mesh;
}
}  // namespace

void MeshFilter::Read(const Json& j, LoadContext&) {
    if (auto m = SharedMesh(j)) mesh = std::move(m);
}

}  // namespace engine
