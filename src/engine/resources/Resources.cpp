/*
 * Finds asset files under a list of root folders, holds the cache of loaded assets and runs
 * deferred jobs. Resolve turns a path without extension into an existing file. Unloading drops the
 * assets that only the cache still owns, either at once or as a job that waits for the next Poll.
 * Roots, cache and queue are static and have no locking here, so callers on several threads must
 * coordinate.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::filesystem::path>& Roots() {
    static std::vector<std::filesystem::path> r;
    return r;
}
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { Roots() = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::roots() { return Roots(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                         std::span<const char* const> extensions) {
    // Resource paths are names chosen by the game's own data; refuse anything that climbs out of a root.
    std::filesystem::path rel(std::string{path});
    // An absolute path would replace the root when joined with it.
    if (path.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    // Root order outranks extension order: with roots A and B, A/x.jpg is found before B/x.png.
    for (const auto& root : Roots())
        for (const char* ext : extensions) {
            // The extension is appended, not substituted, so a name such as "a.b" becomes
            // "a.b.png".
            std::filesystem::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    return std::nullopt;
}

void Resources::ReportMissing(std::string_view path, std::span<const char* const> extensions) {
    std::string kinds;
    // Builds a list such as ".png or .jpg".
    for (const char* ext : extensions) kinds += (kinds.empty() ? "" : " or ") + std::string(ext);
    Log::Warning("resources", "missing asset \"", path, "\" (", kinds, ")");
}

void Resources::ReportUnreadable(const std::filesystem::path& file) {
    Log::Warning("resources", "cannot read ", file.string(), "; it is skipped");
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string, not nullopt: inserting nothing sets the fail bit on ss,
    // while in stays good.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::cache() {
    static std::map<Key, std::shared_ptr<void>> c;
    return c;
}

std::vector<std::function<void()>>& Resources::pending() {
    static std::vector<std::function<void()>> p;
    return p;
}

void Resources::Poll() {
    // The queue is emptied before the jobs run, so a job may queue another without disturbing this
    // loop; the new one waits for the next Poll.
    auto jobs = std::move(pending());
    pending().clear();
    for (auto& job : jobs) job();
}

void Resources::UnloadUnusedAssets() {
    for (auto it = cache().begin(); it != cache().end();) {
        // A count of 1 means the cache is the sole owner. An asset held by another cached one goes
        // in the same pass only if its holder was erased before it was reached.
        if (it->second.use_count() == 1) it = cache().erase(it);
        else ++it;
    }
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssetsAsync() {
    auto op = std::make_shared<AsyncOperation>();
    // The job holds its own reference to op, so the operation lives until it is completed even if
    // the caller drops it.
    pending().push_back([op] {
        UnloadUnusedAssets();
        op->Complete();
    });
    return op;
}

void Resources::Clear() {
    cache().clear();
    // Jobs still waiting are discarded without being run.
    pending().clear();
}

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

}  // namespace engine
