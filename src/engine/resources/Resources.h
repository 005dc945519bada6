#pragma once
// Assets by path without extension ("Balls/Ball", "UI/Classic/Panel_GameOver"). A path is looked up in
// each root folder in turn, with the extensions the asset type accepts. Loaded assets are shared and
// cached; UnloadUnusedAssets drops the ones nobody holds any more.
//
// An asset type T provides:  static std::shared_ptr<T> LoadFromFile(const std::filesystem::path&);
//                            static constexpr const char* kExtensions[] = {".png", ...};
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

template <typename T>
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<T> asset;
};

class Resources {
public:
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();

    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::span<const char* const> extensions);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    // Null, with a warning that names the path or the file, when the asset is missing or unreadable.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        if (auto it = cache().find(key); it != cache().end()) return std::static_pointer_cast<T>(it->second);
        auto file = Resolve(path, T::kExtensions);
        if (!file) {
            ReportMissing(path, T::kExtensions);
            return nullptr;
        }
        std::shared_ptr<T> asset = T::LoadFromFile(*file);
        if (asset) cache()[key] = asset;
        else ReportUnreadable(*file);
        return asset;
    }
    // Whether `path` names an asset of type T, without loading it or saying anything.
    template <typename T>
    static bool Exists(std::string_view path) {
        return Resolve(path, T::kExtensions).has_value();
    }

    // Finishes at the start of a later frame (Poll), never in the calling frame.
    template <typename T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto req = std::make_shared<ResourceRequest<T>>();
        std::string p(path);
        pending().push_back([req, p] {
            req->asset = Load<T>(p);
            req->Complete();
        });
        return req;
    }

    static void Poll();
    static void UnloadUnusedAssets();
    // The same, carried out at the next poll, so a loader can wait for it like any other operation.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssetsAsync();
    // Forgets every cached asset and pending load (a new world starts clean).
    static void Clear();
    static size_t cachedCount() { return cache().size(); }
    // Every cached asset of type T, by its resource path.
    template <typename T>
    static std::vector<std::pair<std::string, std::shared_ptr<T>>> Cached() {
        std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
        for (const auto& [key, asset] : cache())
            if (key.first == std::type_index(typeid(T))) out.emplace_back(key.second, std::static_pointer_cast<T>(asset));
        return out;
    }

private:
    static void ReportMissing(std::string_view path, std::span<const char* const> extensions);
    static void ReportUnreadable(const std::filesystem::path& file);
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& cache();
    static std::vector<std::function<void()>>& pending();
};

// A text file as an asset (".txt", ".xml", ".json").
class TextAsset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    static std::shared_ptr<TextAsset> LoadFromFile(const std::filesystem::path& file);
    static constexpr const char* kExtensions[] = {".txt", ".xml", ".json", ".bytes"};

private:
    std::string text_;
};

}  // namespace engine
