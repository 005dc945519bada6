// How long after the process starts the main menu takes its first tap: the game in a window from
// the start, as a player launches it, until the first frame on screen at whose end the Play button is
// what a tap on its centre would press. The program starts itself again REPS times as a fresh process
// (libraries loaded, fonts and art read, as a cold start from a warm disk cache) and times each from
// just before the new process is made to the end of that frame. Then Play is pressed, and the time
// from the press to the end of the first frame on screen with the game under way is told too.
//   xvfb-run -a bench_startup_menu [REPS=7] [WxH=640x960]
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "app/GameStateManager.h"
#include "main/DesktopLoop.h"
#include "ui/FE.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"
#include "view/ButtonViewPresenter.h"

using namespace pellark;

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

engine::Button* PlayButton() {
    FE* fe = engine::GameObject::FindComponent<FE>("FE");
    MainMenuViewPresenter* menu = fe && fe->mainMenu() ? fe->mainMenu()->viewPresenter() : nullptr;
    return menu && menu->PlayButton ? menu->PlayButton->gameObject().GetComponent<engine::Button>() : nullptr;
}

// Whether a tap on the Play button's centre would press it now.
bool PlayTakesATap(engine::World& world) {
    engine::Button* button = PlayButton();
    if (!button) return false;
    engine::GameObject& play = button->gameObject();
    engine::Rect r;
    if (!button->IsInteractable() || !play.activeInHierarchy() || !engine::UISystem::ScreenRect(play, r))
        return false;
    auto* ui = world.FindSystem<engine::UISystem>();
    return ui && ui->PressTargetAt({r.x + r.width / 2, r.y + r.height / 2}) == button;
}

// The child: prints the clock at the end of the first frame the menu takes a tap in, the frames it
// took, and the milliseconds from pressing Play to the end of the first frame of the game under way.
int Child(const std::string& size) {
    Options o;
    std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height);
    auto dir = std::filesystem::temp_directory_path() / ("pellark-startup-" + std::to_string(getpid()));
    o.dataDir = dir.string();
    int status = 1;
    {
        DesktopLoop loop(o);
        std::string error;
        if (loop.Start(error)) {
            // Frames as long as they really take, as the game's own loop gives them.
            float frameTime = GameSession::kFrameTime;
            double last = NowMs();
            for (int frame = 1; frame <= 600; ++frame) {
                loop.Frame(frameTime);
                loop.Present();
                double now = NowMs();
                frameTime = static_cast<float>((now - last) / 1e3);
                last = now;
                if (!PlayTakesATap(loop.session().world())) continue;
                const double menuAt = NowMs();
                PlayButton()->Click();
                for (int more = 0; more < 600; ++more) {
                    loop.Frame(frameTime);
                    loop.Present();
                    double now = NowMs();
                    frameTime = static_cast<float>((now - last) / 1e3);
                    last = now;
                    if (GameStateManager::GetGameState() != GAME_STATE::GAME) continue;
                    std::printf("%.3f %d %.1f\n", menuAt, frame, now - menuAt);
                    status = 0;
                    break;
                }
                break;
            }
        } else {
            std::fprintf(stderr, "bench_startup_menu: %s\n", error.c_str());
        }
        loop.Shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2]);
    int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::string size = argc > 2 ? argv[2] : "640x960";
    std::vector<double> ms, play;
    for (int i = 0; i < reps; ++i) {
        int out[2];
        if (pipe(out) != 0) return 1;
        std::fflush(stdout);
        double start = NowMs();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::string self = std::filesystem::canonical("/proc/self/exe").string();
            execl(self.c_str(), self.c_str(), "--child", size.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        char line[128] = {};
        ssize_t n = read(out[0], line, sizeof line - 1);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        double at = 0, toTable = 0;
        int frames = 0;
        if (n <= 0 || std::sscanf(line, "%lf %d %lf", &at, &frames, &toTable) != 3) {
            std::fprintf(stderr, "bench_startup_menu: the main menu never took a tap, or Play never started a game\n");
            return 1;
        }
        ms.push_back(at - start);
        play.push_back(toTable);
        std::printf("run %d: %.1f ms, frame %d; Play to the game %.1f ms\n", i + 1, at - start, frames, toTable);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(play.begin(), play.end());
    std::printf("main menu takes a tap: median %.1f ms (lowest %.1f, highest %.1f) over %d runs at %s\n",
                ms[ms.size() / 2], ms.front(), ms.back(), reps, size.c_str());
    std::printf("Play to the game under way: median %.1f ms (lowest %.1f, highest %.1f)\n", play[play.size() / 2],
                play.front(), play.back());
    return 0;
}
