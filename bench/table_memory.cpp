// Where the megabytes of the game at the table go, by kind: the game in a window (the table put on
// screen as with --table, a desktop test throw every 1.5 s) for FRAMES frames, then
//  - the pictures by kind (table, props, balls, sprites, the UI's), each with its size, what its GPU
//    copy takes and whether anything still holds it (a picture only the cache holds could go);
//  - the other GPU copies (texts, meshes, the scene's offscreen picture) and the sounds;
//  - the process's resident pages by kind beside those of bench_bare_window run afterwards at the
//    same size, clearing only and drawing one triangle, so each row's difference is the game's own.
// Run bench_memory_budget for the peak against the bare window over several rounds.
//   xvfb-run -a -s "-screen 0 1200x2000x24" bench_table_memory [FRAMES=600] [WxH=640x960]
#include <SDL.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ResidentMemory.h"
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

void Row(const std::string& what, double bytes, const std::string& note = {}) {
    std::printf("  %-44s %7.2f MB  %s\n", what.c_str(), bytes / kMB, note.c_str());
}

// The kind of picture a resource path names, for the table.
std::string PictureKind(const std::string& path) {
    auto has = [&](const char* part) { return path.find(part) != std::string::npos; };
    if (has("Lightmaps")) return "table light maps";
    if (has("Textures/Table")) return "table (cabinet, backboard, tiles)";
    if (has("Props")) return "props";
    if (has("Balls") || has("Ball/")) return "balls";
    if (has("Sprites/")) return "sprites (bonus, effects)";
    if (has("Icons") || has("Prizes")) return "prize icons";
    if (has("UI/")) return "UI panels and buttons";
    return "other pictures";
}

// bench_bare_window beside this program at the same size; its resident pages by kind, empty when
// it could not run.
std::map<std::string, double> BareWindow(const std::string& size, long frames, bool draw) {
    const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string program = (here / "bench_bare_window").string();
    const std::string map = (std::filesystem::temp_directory_path() /
                             ("pellark-bare-map-" + std::to_string(getpid()))).string();
    std::string framesText = std::to_string(frames);
    std::vector<std::string> args = {program, "--size", size, "--frames", framesText, "--map", map};
    if (draw) args.push_back("--draw");
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::ifstream in(map);
    auto out = ReadResidentByKind(in);
    std::error_code ec;
    std::filesystem::remove(map, ec);
    return out;
}

void PicturesTable() {
    struct Picture {
        std::string path;
        int width, height;
        double bytes;
        long holders;
        bool onGpu;
    };
    std::vector<Picture> pictures;
    for (const auto& [path, tex] : engine::Resources::Cached<engine::Texture>())
        // The cache and this loop's copy hold it; anything beyond holds it for a reason.
        pictures.push_back({path, tex->width(), tex->height(),
                            static_cast<double>(tex->width()) * tex->height() * 4, tex.use_count() - 2,
                            tex->gpuHandle != 0});
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
    std::map<std::string, std::pair<int, double>> byKind;
    double unheld = 0;
    for (const auto& p : pictures) {
        if (!p.onGpu) continue;
        auto& k = byKind[PictureKind(p.path)];
        ++k.first;
        k.second += p.bytes;
        if (p.holders == 0) unheld += p.bytes;
    }
    std::printf("Pictures on the GPU by kind (RGBA8, base level):\n");
    for (const auto& [kind, k] : byKind) Row(kind, k.second, std::to_string(k.first) + " pictures");
    Row("of these held by nothing but the cache", unheld);
    std::printf("Every picture loaded, largest first (holders besides the cache; \"-\" not on the GPU):\n");
    for (const auto& p : pictures)
        Row(p.path + " " + std::to_string(p.width) + "x" + std::to_string(p.height), p.bytes,
            (p.onGpu ? "" : "- ") + std::to_string(p.holders));
}

void ResidentTable(const std::map<std::string, double>& game, const std::map<std::string, double>& clear,
                   const std::map<std::string, double>& drawing) {
    auto at = [](const std::map<std::string, double>& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? 0.0 : it->second;
    };
    std::printf("Resident pages by kind, MB: game, bare window clearing, bare window drawing one triangle; "
                "game less clearing:\n");
    std::vector<std::pair<double, std::string>> rows;
    double small = 0, smallClear = 0, smallDrawing = 0;
    for (const auto& [kind, bytes] : game) {
        if (kind == "peak") continue;
        if (bytes - at(clear, kind) > 0.25 * kMB || kind.find(' ') != std::string::npos)
            rows.emplace_back(bytes - at(clear, kind), kind);
        else {
            small += bytes;
            smallClear += at(clear, kind);
            smallDrawing += at(drawing, kind);
        }
    }
    for (const auto& [kind, bytes] : clear)
        if (kind != "peak" && !game.count(kind)) {
            smallClear += bytes;
            smallDrawing += at(drawing, kind);
        }
    std::sort(rows.rbegin(), rows.rend());
    for (const auto& [difference, kind] : rows)
        std::printf("  %-44s %7.2f %7.2f %7.2f  %+7.2f\n", kind.c_str(), at(game, kind) / kMB, at(clear, kind) / kMB,
                    at(drawing, kind) / kMB, difference / kMB);
    std::printf("  %-44s %7.2f %7.2f %7.2f  %+7.2f\n", "other libraries, under 0.25 MB more each", small / kMB,
                smallClear / kMB, smallDrawing / kMB, (small - smallClear) / kMB);
    std::printf("  %-44s %7.2f %7.2f %7.2f  %+7.2f\n", "peak resident", at(game, "peak") / kMB,
                at(clear, "peak") / kMB, at(drawing, "peak") / kMB, (at(game, "peak") - at(clear, "peak")) / kMB);
}

}  // namespace

int main(int argc, char** argv) {
    long frames = argc > 1 ? std::atol(argv[1]) : 600;
    std::string size = argc > 2 ? argv[2] : "640x960";
    Options options;
    options.table = true;
    std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
    auto dir = std::filesystem::temp_directory_path() / ("pellark-table-memory-" + std::to_string(getpid()));
    options.dataDir = dir.string();
    std::map<std::string, double> game;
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
        game = ResidentByKind();
        game["peak"] = PeakResidentBytes();
        const engine::Renderer::GpuMemory gpu = loop.renderer().gpuMemory();
        double sounds = 0, soundsHeld = 0;
        size_t soundCount = 0;
        for (const auto& [path, clip] : engine::Resources::Cached<engine::AudioClip>()) {
            sounds += static_cast<double>(clip->bytes());
            if (clip->backendBuffer) soundsHeld += static_cast<double>(clip->bytes());
            ++soundCount;
        }
        struct mallinfo2 heap = mallinfo2();
        std::printf("At the table, %s, after %ld frames:\n", size.c_str(), frames);
        PicturesTable();
        std::printf("Other GPU copies, sounds and the heap:\n");
        Row("pictures on the GPU", static_cast<double>(gpu.textures), "with their mip levels");
        Row("texts on the GPU", static_cast<double>(gpu.texts), "one byte a pixel");
        Row("meshes on the GPU", static_cast<double>(gpu.meshes));
        Row("the scene's offscreen picture", static_cast<double>(gpu.sceneTarget), "colour and depth");
        Row("sounds loaded (PCM)", sounds, std::to_string(soundCount) + " clips");
        Row("sounds held by the audio backend", soundsHeld, "played at least once, with a device");
        Row("heap in use", static_cast<double>(heap.uordblks + heap.hblkhd),
            std::to_string(engine::Resources::Cached<engine::Prefab>().size()) +
                " scenes, prefabs and panels kept; the GL driver's textures and shaders");
        Row("heap free but kept", static_cast<double>(heap.fordblks));
        loop.Shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    auto clear = BareWindow(size, frames, false);
    auto drawing = BareWindow(size, frames, true);
    if (clear.empty() || drawing.empty()) {
        std::fprintf(stderr, "bench_table_memory: bench_bare_window did not run\n");
        return 1;
    }
    ResidentTable(game, clear, drawing);
    return 0;
}
