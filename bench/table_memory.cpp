// Where the megabytes of the game at the table go, by kind: the game in a window (the table put on
// screen as with --table, a desktop test throw every 1.5 s) for FRAMES frames, then a table of the
// GPU copies (pictures, texts, meshes, the scene's offscreen picture), the sounds, the scenes and
// panels kept, the heap, and the resident pages of the libraries, from the process's own map. Run
// bench_memory_budget for the figure against a bare window.
//   xvfb-run -a -s "-screen 0 1200x2000x24" bench_table_memory [FRAMES=600] [WxH=640x960]
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "main/DesktopLoop.h"

using namespace pellark;

namespace {

constexpr double kMB = 1024.0 * 1024.0;

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// Resident bytes of each mapped file's pages, and of the anonymous ones, from /proc/self/smaps.
std::map<std::string, double> ResidentByMapping() {
    std::map<std::string, double> out;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            out[name] += std::stod(line.substr(4)) * 1024.0;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode;
            fields >> range >> perms >> offset >> dev >> inode >> std::ws;
            name.clear();
            std::getline(fields, name);
            if (name.empty()) name = "[anonymous]";
        }
    }
    return out;
}

double PeakResident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

void Row(const char* what, double bytes, const std::string& note = {}) {
    std::printf("  %-34s %7.2f MB  %s\n", what, bytes / kMB, note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    long frames = argc > 1 ? std::atol(argv[1]) : 600;
    Options options;
    options.table = true;
    if (argc > 2) std::sscanf(argv[2], "%dx%d", &options.width, &options.height);
    auto dir = std::filesystem::temp_directory_path() / ("pellark-table-memory-" + std::to_string(getpid()));
    options.dataDir = dir.string();
    {
        DesktopLoop loop(options);
        std::string error;
        if (!loop.Start(error)) {
            std::fprintf(stderr, "bench_table_memory: %s\n", error.c_str());
            return 1;
        }
        const SDL_Keycode throws[] = {SDLK_w, SDLK_q, SDLK_e, SDLK_2, SDLK_1, SDLK_3, SDLK_s, SDLK_2, SDLK_w};
        for (long f = 0; f < frames; ++f) {
            if (f % 90 == 60) PushKey(throws[(f / 90) % 9], true);
            if (f % 90 == 62) PushKey(throws[(f / 90) % 9], false);
            loop.Frame(1.0f / 60);
            loop.Present();
        }
        const engine::Renderer::GpuMemory gpu = loop.renderer().gpuMemory();
        double sounds = 0;
        for (const auto& clip : engine::Resources::Cached<engine::AudioClip>()) sounds += static_cast<double>(clip->bytes());
        size_t pictures = engine::Resources::Cached<engine::Texture>().size();
        size_t documents = engine::Resources::Cached<engine::Prefab>().size();
        struct mallinfo2 heap = mallinfo2();
        double inUse = static_cast<double>(heap.uordblks + heap.hblkhd);

        double driver = 0, game = 0, libraries = 0, anonymous = 0, heapPages = 0, other = 0;
        for (const auto& [name, bytes] : ResidentByMapping()) {
            if (name == "[heap]") heapPages += bytes;
            else if (name == "[anonymous]") anonymous += bytes;
            else if (name.find("libLLVM") != std::string::npos || name.find("/dri/") != std::string::npos ||
                     name.find("libgallium") != std::string::npos)
                driver += bytes;
            else if (name.find("libpellark_") != std::string::npos || name.find("bench_table_memory") != std::string::npos)
                game += bytes;
            else if (name.find(".so") != std::string::npos) libraries += bytes;
            else other += bytes;
        }
        std::printf("At the table, %s, after %ld frames (peak resident %.1f MB):\n", argv[2] ? argv[2] : "640x960",
                    frames, PeakResident() / kMB);
        Row("pictures on the GPU", static_cast<double>(gpu.textures), std::to_string(pictures) + " loaded, RGBA8");
        Row("texts on the GPU", static_cast<double>(gpu.texts), "one byte a pixel");
        Row("meshes on the GPU", static_cast<double>(gpu.meshes));
        Row("the scene's offscreen picture", static_cast<double>(gpu.sceneTarget), "colour and depth");
        Row("sounds (PCM)", sounds, "held by the audio backend once played");
        Row("heap in use, all of the above with it", inUse,
            std::to_string(documents) + " scenes, prefabs and panels kept, the GL driver's shaders");
        Row("resident: heap pages", heapPages);
        Row("resident: anonymous pages", anonymous, "GL driver's compiled shaders, stacks, shared frame");
        Row("resident: GL driver code (LLVM, swrast)", driver);
        Row("resident: the game's libraries", game);
        Row("resident: other libraries", libraries, "SDL, Bullet, OpenAL, OpenSSL, curl, SQLite, FreeType ...");
        Row("resident: other", other);
        std::printf("The largest pictures on the GPU:\n");
        std::multimap<size_t, std::string, std::greater<>> largest;
        for (const auto& t : engine::Resources::Cached<engine::Texture>())
            if (t->gpuHandle)
                largest.emplace(static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4,
                                t->name() + " " + std::to_string(t->width()) + "x" + std::to_string(t->height()));
        int shown = 0;
        for (const auto& [bytes, name] : largest)
            if (shown++ < 12) Row(name.c_str(), static_cast<double>(bytes));
        loop.Shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
