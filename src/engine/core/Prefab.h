#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace engine {

// An object tree as data: scenes, prefabs and UI panels share this format.
//   {"name": "Ball", "tag": "Ball", "active": true, "position": [x,y,z], "rotation": [ex,ey,ez] or [x,y,z,w],
//    "scale": [x,y,z], "components": [{"type": "Ball", ...its fields}], "children": [ ... ],
//    "prefab": "Path/To/Other"  (optional: build that prefab here, then apply this entry's values)}
// A scene file is {"objects": [ ...root objects ]}.
class Prefab {
public:
    explicit Prefab(Json root, std::string source = {}) : root_(std::move(root)), source_(std::move(source)) {}
    const Json& root() const { return root_; }
    // The file it came from, for diagnostics; empty when made in memory.
    const std::string& source() const { return source_; }
    static std::shared_ptr<Prefab> LoadFromFile(const std::filesystem::path& file);
    static constexpr const char* kExtensions[] = {".json"};

private:
    Json root_;
    std::string source_;
};

}  // namespace engine
