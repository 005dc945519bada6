// Where the megabytes of the game at the table go, by kind: the game in a window (the table put on
// screen as with --table, a desktop test throw every 1.5 s) for FRAMES frames, then
//  - the pictures by kind (table, props, balls, sprites, the UI's), each with its size, what its GPU
//    copy takes and whether anything still holds it (a picture only the cache holds could go);
//  - how large each picture drawn in this frame is seen: the most screen pixels one of its texels
//    covers (above 1 the picture is enlarged, below 1 a smaller one would show the same), for the 3D
//    scene from the main camera's view of each triangle, for the UI from each image's rectangle;
//  - the other GPU copies (texts, meshes, the scene's offscreen picture) and the sounds;
//  - the process's resident pages by kind, read from files and anonymous, beside those of
//    bench_bare_window run afterwards at the same size, clearing only and drawing one triangle, so
//    each row's difference is the game's own.
// Run bench_memory_budget for the peak against the bare window over several rounds.
// "menu" as the third argument stays at the main menu instead of the table.
//   xvfb-run -a -s "-screen 0 1500x3300x24" bench_table_memory [FRAMES=600] [WxH=640x960] [menu]
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ResidentMemory.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"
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
PagesByKind BareWindow(const std::string& size, long frames, bool draw) {
    const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string program = (here / "bench_bare_window").string();
    const std::string map = (std::filesystem::temp_directory_path() /
                             ("pellark-bare-map-" + std::to_string(getpid()))).string();
    std::string framesText = std::to_string(frames);
    std::vector<std::string> args = {program, "--size", size, "--frames", framesText, "--map", map};
    if (draw) args.push_back("--draw");
    if (!RunToTheEnd(args, false)) return {};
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
                            tex->gpuHandle ? static_cast<double>(tex->gpuBytes)
                                           : static_cast<double>(tex->width()) * tex->height() * 4,
                            tex.use_count() - 2, tex->gpuHandle != 0});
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
    std::printf("Pictures on the GPU by kind (as kept there: grey 1, opaque 2, see-through 4 bytes a texel):\n");
    for (const auto& [kind, k] : byKind) Row(kind, k.second, std::to_string(k.first) + " pictures");
    Row("of these kept by the cache alone", unheld, "drawn by path (sprites, the HUD): the cache is their holder");
    std::printf("Every picture loaded, largest first (holders besides the cache; \"-\" not on the GPU, RGBA size):\n");
    for (const auto& p : pictures)
        Row(p.path + " " + std::to_string(p.width) + "x" + std::to_string(p.height), p.bytes,
            (p.onGpu ? "" : "- ") + std::to_string(p.holders));
}

// How many screen pixels a texel covers, by picture path: the most along any edge, and for the 3D
// scene, samples of the density over areas (pixels per texel, pixels of screen) to tell how much of a
// picture's place on the screen shows it minified.
struct Sight {
    double most = 0;
    std::vector<std::pair<double, double>> areas;
};
using Seen = std::map<std::string, Sight>;

void See(Seen& seen, const std::string& path, double pixelsPerTexel) {
    if (path.empty() || !(pixelsPerTexel > 0)) return;
    double& most = seen[path].most;
    most = std::max(most, pixelsPerTexel);
}

// The density below which `share` of the picture's screen area lies; 0 for a picture seen only flat.
double DensityBelow(std::vector<std::pair<double, double>> areas, double share) {
    double total = 0;
    for (const auto& a : areas) total += a.second;
    if (total <= 0) return 0;
    std::sort(areas.begin(), areas.end());
    double sum = 0;
    for (const auto& [density, pixels] : areas)
        if ((sum += pixels) >= share * total) return density;
    return areas.back().first;
}

// Each triangle cut into small ones, so perspective is followed across a large floor; only the parts
// in front of the camera and on the screen count.
void SeeMesh(Seen& seen, const engine::Camera& camera, const engine::Transform& transform, const engine::Mesh& mesh,
             const std::string& path, const engine::Texture& tex, engine::Vec2 tiling) {
    constexpr int kCuts = 12;
    const engine::Rect screen = camera.pixelRect();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const engine::Mesh::Vertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                            &mesh.vertices[mesh.indices[i + 2]]};
        engine::Vec3 world[3];
        for (int k = 0; k < 3; ++k) world[k] = transform.TransformPoint(v[k]->position);
        auto at = [&](double a, double b, engine::Vec3& screenPoint, engine::Vec2& texel) {
            double c = 1 - a - b;
            engine::Vec3 w{static_cast<float>(world[0].x * c + world[1].x * a + world[2].x * b),
                           static_cast<float>(world[0].y * c + world[1].y * a + world[2].y * b),
                           static_cast<float>(world[0].z * c + world[1].z * a + world[2].z * b)};
            screenPoint = camera.WorldToScreenPoint(w);
            texel = {static_cast<float>((v[0]->uv.x * c + v[1]->uv.x * a + v[2]->uv.x * b) * tiling.x * tex.width()),
                     static_cast<float>((v[0]->uv.y * c + v[1]->uv.y * a + v[2]->uv.y * b) * tiling.y * tex.height())};
        };
        for (int p = 0; p < kCuts; ++p)
            for (int q = 0; p + q < kCuts; ++q) {
                engine::Vec3 s0, s1, s2;
                engine::Vec2 t0, t1, t2;
                at(double(p) / kCuts, double(q) / kCuts, s0, t0);
                at(double(p + 1) / kCuts, double(q) / kCuts, s1, t1);
                at(double(p) / kCuts, double(q + 1) / kCuts, s2, t2);
                if (s0.z <= camera.nearClipPlane || s0.x < screen.x || s0.y < screen.y ||
                    s0.x > screen.x + screen.width || s0.y > screen.y + screen.height)
                    continue;
                for (auto [sa, ta] : {std::pair{s1, t1}, std::pair{s2, t2}}) {
                    double pixels = std::hypot(sa.x - s0.x, sa.y - s0.y);
                    double texels = std::hypot(ta.x - t0.x, ta.y - t0.y);
                    if (texels > 1e-6) See(seen, path, pixels / texels);
                }
                double pixelArea = std::abs((s1.x - s0.x) * (s2.y - s0.y) - (s2.x - s0.x) * (s1.y - s0.y)) / 2;
                double texelArea = std::abs((t1.x - t0.x) * (t2.y - t0.y) - (t2.x - t0.x) * (t1.y - t0.y)) / 2;
                if (texelArea > 1e-9 && pixelArea > 0)
                    seen[path].areas.emplace_back(std::sqrt(pixelArea / texelArea), pixelArea);
            }
    }
}

Seen SeenSizes() {
    Seen seen;
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject::ForEachLiveObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* r = o.GetComponent<engine::MeshRenderer>(); r && r->visible && r->material && camera) {
            auto* filter = o.GetComponent<engine::MeshFilter>();
            if (!filter || !filter->mesh) return;
            for (const auto& [path, tex] : engine::Resources::Cached<engine::Texture>()) {
                if (tex == r->material->mainTexture())
                    SeeMesh(seen, *camera, o.transform(), *filter->mesh, path, *tex, r->material->mainTextureScale);
                if (tex == r->material->GetTexture(engine::Material::kLightMap))
                    SeeMesh(seen, *camera, o.transform(), *filter->mesh, path, *tex, {1, 1});
            }
        }
        if (auto* sprite = o.GetComponent<engine::SpriteRenderer>(); sprite && sprite->visible && camera) {
            auto tex = engine::Resources::Load<engine::Texture>(sprite->texturePath);
            if (!tex) return;
            const engine::Transform& t = o.transform();
            engine::Vec3 c = camera->WorldToScreenPoint(t.TransformPoint({0, 0, 0}));
            engine::Vec3 x = camera->WorldToScreenPoint(t.TransformPoint({sprite->size.x, 0, 0}));
            engine::Vec3 y = camera->WorldToScreenPoint(t.TransformPoint({0, sprite->size.y, 0}));
            if (c.z <= camera->nearClipPlane) return;
            See(seen, sprite->texturePath,
                std::max<double>(std::hypot(x.x - c.x, x.y - c.y) / (double(tex->width()) / std::max(1, sprite->frameCount)),
                         std::hypot(y.x - c.x, y.y - c.y) / tex->height()));
        }
        if (auto* image = o.GetComponent<engine::Image>(); image && image->sprite().texture) {
            engine::UIFrame frame;
            const engine::Canvas* canvas = nullptr;
            if (!engine::UIFrame::Of(o, frame, &canvas) || !canvas) return;
            const engine::Rect r = frame.World();
            const auto& tex = *image->sprite().texture;
            See(seen, image->sprite().path,
                canvas->scaleFactor() * std::max<double>(std::abs(r.width) / tex.width(), std::abs(r.height) / tex.height()));
        }
    });
    return seen;
}

void SeenTable(const Seen& seen) {
    std::printf("How large the pictures drawn now are seen: screen pixels a texel covers at most, and for the "
                "3D scene the density under which 10 %% and 50 %% of the picture's screen area lie (below 0.5 it "
                "is minified there and wants mip levels):\n");
    for (const auto& [path, sight] : seen) {
        auto tex = engine::Resources::Load<engine::Texture>(path);
        if (!tex) continue;
        std::printf("  %-64s %4dx%-4d %6.2f %6.2f %6.2f  seen as %5.0fx%-5.0f\n", path.c_str(), tex->width(),
                    tex->height(), sight.most, DensityBelow(sight.areas, 0.1), DensityBelow(sight.areas, 0.5),
                    tex->width() * sight.most, tex->height() * sight.most);
    }
}

void ResidentTable(const PagesByKind& game, const PagesByKind& clear, const PagesByKind& drawing) {
    auto at = [](const PagesByKind& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? Pages{} : it->second;
    };
    std::printf("Resident pages by kind, MB: the game's read from files and anonymous, the bare window's clearing\n"
                "the same, the bare window drawing one triangle; the game's less the bare window clearing:\n");
    auto line = [&](const std::string& kind, const Pages& g, const Pages& c, const Pages& d) {
        std::printf("  %-44s %7.2f %7.2f  %7.2f %7.2f  %7.2f  %+7.2f\n", kind.c_str(), g.file() / kMB, g.anonymous / kMB,
                    c.file() / kMB, c.anonymous / kMB, d.resident / kMB, (g.resident - c.resident) / kMB);
    };
    std::vector<std::pair<double, std::string>> rows;
    Pages small, smallClear, smallDrawing;
    for (const auto& [kind, pages] : game) {
        if (kind == "peak") continue;
        if (pages.resident - at(clear, kind).resident > 0.25 * kMB || kind.find(' ') != std::string::npos) {
            rows.emplace_back(pages.resident - at(clear, kind).resident, kind);
        } else {
            small += pages;
            smallClear += at(clear, kind);
            smallDrawing += at(drawing, kind);
        }
    }
    for (const auto& [kind, pages] : clear)
        if (kind != "peak" && !game.count(kind)) {
            smallClear += pages;
            smallDrawing += at(drawing, kind);
        }
    std::sort(rows.rbegin(), rows.rend());
    for (const auto& [difference, kind] : rows) line(kind, at(game, kind), at(clear, kind), at(drawing, kind));
    line("other libraries, under 0.25 MB more each", small, smallClear, smallDrawing);
    PagesByKind gameOnly = game, clearOnly = clear, drawingOnly = drawing;
    for (PagesByKind* m : {&gameOnly, &clearOnly, &drawingOnly}) m->erase("peak");
    line("all pages now", Total(gameOnly), Total(clearOnly), Total(drawingOnly));
    std::printf("  %-44s %15.2f  %15.2f  %7.2f  %+7.2f\n", "peak resident", at(game, "peak").resident / kMB,
                at(clear, "peak").resident / kMB, at(drawing, "peak").resident / kMB,
                (at(game, "peak").resident - at(clear, "peak").resident) / kMB);
}

}  // namespace

int main(int argc, char** argv) {
    long frames = argc > 1 ? std::atol(argv[1]) : 600;
    std::string size = argc > 2 ? argv[2] : "640x960";
    const bool menu = argc > 3 && std::string(argv[3]) == "menu";
    Options options;
    options.table = !menu;
    std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
    auto dir = std::filesystem::temp_directory_path() / ("pellark-table-memory-" + std::to_string(getpid()));
    options.dataDir = dir.string();
    PagesByKind game;
    {
        DesktopLoop loop(options);
        std::string error;
        if (!loop.Start(error)) {
            std::fprintf(stderr, "bench_table_memory: %s\n", error.c_str());
            return 1;
        }
        const SDL_Keycode throws[] = {SDLK_w, SDLK_q, SDLK_e, SDLK_2, SDLK_1, SDLK_3, SDLK_s, SDLK_2, SDLK_w};
        for (long f = 0; f < frames; ++f) {
            if (!menu && f % 90 == 60) PushKey(throws[(f / 90) % 9], true);
            if (!menu && f % 90 == 62) PushKey(throws[(f / 90) % 9], false);
            loop.Frame(1.0f / 60);
            loop.Present();
        }
        game = ResidentByKind();
        game["peak"] = {PeakResidentBytes(), 0};
        const engine::Renderer::GpuMemory gpu = loop.renderer().gpuMemory();
        double sounds = 0, soundsHeld = 0;
        size_t soundCount = 0;
        for (const auto& [path, clip] : engine::Resources::Cached<engine::AudioClip>()) {
            sounds += static_cast<double>(clip->bytes());
            if (clip->backendBuffer) soundsHeld += static_cast<double>(clip->bytes());
            ++soundCount;
        }
        struct mallinfo2 heap = mallinfo2();
        std::printf("At the %s, %s, after %ld frames:\n", menu ? "main menu" : "table", size.c_str(), frames);
        PicturesTable();
        SeenTable(SeenSizes());
        std::printf("Other GPU copies, sounds and the heap:\n");
        Row("pictures on the GPU", static_cast<double>(gpu.textures), "grey 1, opaque 2, see-through 4 bytes a texel");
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
