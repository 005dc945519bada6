#pragma once
// Labels drawn with DejaVu Sans through SDL2_ttf. Each distinct string, size and weight becomes one
// white texture that the overlay tints, kept while it is drawn and dropped a few seconds after. The
// texture holds only the glyphs' coverage (one byte a pixel) and reads as white with that alpha.
// One font face per weight serves every size.
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextRenderer {
public:
    struct Texture {
        unsigned id = 0;
        int width = 0, height = 0;
    };

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when SDL_ttf or the font files are unavailable; texts are then left out.
    bool available() const { return ready_; }
    // Null for an empty string or when the text cannot be rendered.
    const Texture* Get(const std::string& text, float size, bool bold);
    // Frees the textures of strings not drawn for a while; called once per frame.
    void EndFrame();
    size_t cachedCount() const { return cache_.size(); }
    size_t textureBytes() const;

    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    using Key = std::tuple<std::string, int, bool>;
    struct Entry {
        Texture tex;
        long lastUsed = 0;
    };
    TTF_Font* Font(int size, bool bold);

    bool ready_ = false;
    long frame_ = 0;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<bool, Face> fonts_;  // by weight: bold or not
    std::map<Key, Entry> cache_;
};

}  // namespace engine
