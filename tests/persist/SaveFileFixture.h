/*
 * Gives the save tests a running game and byte-exact access to the files it leaves on disk. The
 * fixture boots a world, steps it once and then picks up the save manager, so test bodies start
 * after the first load. The free functions read and write raw bytes and find or clear the
 * set-aside copies of unreadable saves.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <optional>
#include <vector>
#include <sstream>
#include <string>

#include "TestWorld.h"
#include "engine/resources/Resources.h"
#include "persist/SaveLoadManager.h"

namespace pellark::test {

inline constexpr const char* BOM = "\xEF\xBB\xBF";

// Binary mode keeps line ends as they are on disk. A file that can't be opened gives an empty
// string, just like an empty file.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The copies of unreadable save text kept in `folder`, by name.
inline std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find("-damaged-") != std::string::npos) out.push_back(e.path());
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

inline void RemoveDamagedCopies(const std::filesystem::path& folder) {
    // The list is complete before the first removal, so the folder doesn't change while it is
    // being iterated.
    for (const std::filesystem::path& copy : DamagedCopies(folder)) std::filesystem::remove(copy);
}

inline std::string DefaultDocumentText() {
    auto asset = engine::Resources::Load<engine::TextAsset>(SaveLoadManager::DEFAULT_DOCUMENT);
    return asset ? asset->text() : std::string();
}

// A started game on a fresh data folder (or on `config.dataDir`), with its save manager.
class SavingGame : public ::testing::Test {
protected:
    explicit SavingGame(TestWorld::Config config = {}) : world(config) {
        // A constructor can't use ASSERT_TRUE, because that macro returns from the function.
        EXPECT_TRUE(world.Boot());
        world.Step();
        save = SaveLoadManager::instance();
    }

    std::filesystem::path DataFile() const { return world.dataDir() / "data.txt"; }

    TestWorld world;
    SaveLoadManager* save = nullptr;
};

}  // namespace pellark::test
