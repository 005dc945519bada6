/*
 * Keeps a material's textures in a map by slot name and builds materials from JSON files. Loading
 * fills the slots through SetTexture as well, so a slot in the map holds a real texture and an
 * empty one is simply absent.
 */
#include "engine/render/Material.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
    if (t) textures_[name] = std::move(t);
    else textures_.erase(name);
}

// Gives null when the file cannot be read or does not hold a JSON object. The parser is told not
// to throw, so bad text comes back as a discarded value.
std::shared_ptr<Material> Material::LoadFromFile(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return nullptr;
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("render", "bad material ", file.string());
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    ReadField(j, "color", m->color);
    ReadField(j, "shader", m->shader);
    ReadField(j, "tiling", m->mainTextureScale);
    ReadField(j, "offset", m->mainTextureOffset);
    ReadField(j, "specular", m->specular);
    std::string tex;
    if (ReadField(j, "texture", tex)) m->SetMainTexture(Texture::LoadOrStandIn(tex));
    // A null light map leaves the slot empty, and SceneRenderer then draws the material without
    // one.
    if (ReadField(j, "lightMap", tex)) m->SetTexture(kLightMap, Resources::Load<Texture>(tex));
    return m;
}

}  // namespace engine
