#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture as RGBA8 pixels (rows from the top), from a PNG file (PngCodec). A PNG file is only
// measured when loaded and decoded when its pixels are first asked for; a picture whose data turn
// out unreadable then has no pixels and draws as none. The renderer uploads it on first use, keeps its
// own handle in `gpuHandle`, and lets go of the pixels of a picture loaded from a file: asking for them
// again reads the file once more.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const;
    const std::string& name() const { return name_; }
    // Frees the pixels when they can be read again from the picture's file; pixels() then reloads them.
    void ReleasePixels();

    static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& file);
    static constexpr const char* kExtensions[] = {".png"};
    // What is drawn in place of a picture that is missing or does not decode: a loud magenta and black
    // check that no real art uses, so the gap shows instead of passing for a plain surface.
    static std::shared_ptr<Texture> StandIn();
    // The picture at `path`, or the stand-in when there is none.
    static std::shared_ptr<Texture> LoadOrStandIn(std::string_view path);

    unsigned gpuHandle = 0;
    // What the GPU copy takes while there is one: a grey or an opaque picture is kept in fewer bytes
    // a texel than its RGBA pixels.
    size_t gpuBytes = 0;

private:
    int width_, height_;
    mutable std::vector<uint8_t> pixels_;
    std::string name_;
    std::filesystem::path file_;
};

}  // namespace engine
