#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A shared surface description: every renderer that names the same material resource shares one
// instance, so changing its texture changes every object that wears it.
//   file "Materials/Ball.mat": {"color": [1,1,1,1], "texture": "Textures/Ball/ball_tex_classic",
//                               "tiling": [1,1], "offset": [0,0], "shader": "lit" | "unlit" | "additive",
//                               "specular": 0.2}
class Material {
public:
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kLightMap = "_LightMap";

    Color color = Color::White();
    std::string shader = "lit";
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset{0, 0};
    // Strength of the light's highlight on "lit" surfaces: a polished ball shines, felt does not.
    float specular = 0.2f;

    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTex, std::move(t)); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    // A null texture clears the slot.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t);

    static std::shared_ptr<Material> LoadFromFile(const std::filesystem::path& file);
    static constexpr const char* kExtensions[] = {".mat"};

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
