#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>

namespace engine {
namespace {
// Sizes are measured at this many times the asked size and scaled back, so fractional sizes and the
// hinting of small ones do not bend the result.
constexpr int kMeasureScale = 4;

// The measuring faces, one per weight, opened once, set to each size asked for (a face opened per
// size would hold FreeType's copy of the face for every size the layout ever measured) and closed when
// the program ends. They hold a start of SDL_ttf of their own, so FreeType is still there when they
// close, whoever else stopped it.
class MeasureFonts {
public:
    ~MeasureFonts() {
        for (TTF_Font* font : fonts_)
            if (font) TTF_CloseFont(font);
        if (started_) TTF_Quit();
    }
    TTF_Font* Get(int size, bool bold) {
        TTF_Font*& font = fonts_[bold ? 1 : 0];
        if (!font && !tried_[bold ? 1 : 0]) {
            tried_[bold ? 1 : 0] = true;
            if (!started_) started_ = TTF_Init() == 0;
            if (started_) font = TTF_OpenFont(Font::FilePath(bold), size);
            sizes_[bold ? 1 : 0] = size;
        }
        int& current = sizes_[bold ? 1 : 0];
        if (font && current != size) {
            if (TTF_SetFontSize(font, size) != 0) return nullptr;
            current = size;
        }
        return font;
    }

private:
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    bool tried_[2] = {false, false};
    int sizes_[2] = {0, 0};
    bool started_ = false;
};

TTF_Font* OpenFont(int size, bool bold) {
    static MeasureFonts fonts;
    return fonts.Get(size, bold);
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

const char* Font::FilePath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

float Font::MeasureWidth(std::string_view utf8, float size, bool bold) {
    if (utf8.empty() || size <= 0) return 0;
    int px = static_cast<int>(std::lround(size * kMeasureScale));
    if (TTF_Font* f = OpenFont(px, bold)) {
        int w = 0, h = 0;
        std::string text(utf8);
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return static_cast<float>(w) / kMeasureScale;
    }
    return static_cast<float>(CodePoints(utf8)) * size * (bold ? 0.63f : 0.58f);
}

}  // namespace engine
