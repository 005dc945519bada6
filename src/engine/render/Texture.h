#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture as RGBA8 pixels (rows from the top), loaded through SDL2_image. The renderer uploads it on
// first use and keeps its own handle in `gpuHandle`.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    const std::string& name() const { return name_; }

    static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& file);
    static constexpr const char* kExtensions[] = {".png", ".jpg"};

    unsigned gpuHandle = 0;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::string name_;
};

}  // namespace engine
