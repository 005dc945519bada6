// Feeds arbitrary text to the object-tree loader the way the game meets it: as a scene file loaded by
// name, as a prefab or UI panel instantiated into it, and as a material, all through the resource
// folders and with every engine and game component registered. One frame then runs over the result.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "main/AssetRoots.h"
#include "main/ComponentTypes.h"

namespace {

struct Folders {
    std::filesystem::path root;
    Folders() {
        root = std::filesystem::temp_directory_path() / ("pellark-fuzz-tree-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "Fuzz");
        std::filesystem::create_directories(root / "data");
        engine::Log::SetSink([](const engine::LogRecord&) {});
        engine::Application::SetPersistentDataPath(root / "data");
        std::vector<std::filesystem::path> roots = pellark::AssetRoots();
        roots.insert(roots.begin(), root);
        engine::Resources::SetRoots(roots);
        pellark::RegisterComponentTypes();
    }
};

void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folders folders;
    Write(folders.root / "scenes" / "Fuzz.json", data, size);
    Write(folders.root / "Fuzz" / "Tree.json", data, size);
    Write(folders.root / "Fuzz" / "Look.mat", data, size);
    engine::Resources::Clear();
    {
        engine::World world;
        world.scenes().LoadScene("Fuzz");
        if (!world.scenes().activeScene()) world.scenes().CreateScene("Holder");
        if (auto tree = engine::Resources::Load<engine::Prefab>("Fuzz/Tree")) engine::GameObject::Instantiate(*tree);
        (void)engine::Resources::Load<engine::Material>("Fuzz/Look");
        world.Step(1.0f / 60.0f);
    }
    engine::Resources::Clear();
    return 0;
}
