// Another program holding the preferences and the records (the sqlite3 shell inside BEGIN EXCLUSIVE)
// while the game plays: no write may stall a frame. Measures, held and free:
//   - the time of one preference write and of one records write, one of each a frame (median, 99th
//     percentile, slowest);
//   - five whole headless games (wall time and the slowest frame).
//   bench_store_held [REPETITIONS=5]
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "main/Autoplay.h"
#include "main/GameSession.h"
#include "persist/SaveLoadManager.h"
#include "platform/LocalRecords.h"

using namespace pellark;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Spread {
    double median = 0, p99 = 0, most = 0;
};

Spread Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return {};
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

std::filesystem::path FreshDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pellark-held-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Times each frame from its start to the start of the next: the frame's whole work, writes included.
class FrameClock : public engine::System {
public:
    void BeginFrame() override {
        auto now = Clock::now();
        if (started_ != Clock::time_point()) slowest = std::max(slowest, Ms(now - started_));
        started_ = now;
    }
    double slowest = 0;

private:
    Clock::time_point started_;
};

// A connection of "another program" that holds `file` in a write transaction while it lives.
class Holder {
public:
    explicit Holder(const std::filesystem::path& file, bool hold) {
        if (!hold) return;
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~Holder() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// One write of each store a frame, for 100 frames.
void Writes(bool held, std::vector<double>& prefs, std::vector<double>& records) {
    std::filesystem::path dir = FreshDir();
    engine::Prefs::Open(dir / "prefs.sqlite");
    engine::Prefs::SetInt("warm", 1);
    {
        platform::LocalRecords book(dir / platform::LocalRecords::FILE_NAME);
        book.PostScore("warm", 1);
        Holder a(dir / "prefs.sqlite", held), b(dir / platform::LocalRecords::FILE_NAME, held);
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            auto t = Clock::now();
            engine::Prefs::SetInt("GameStarts", i);
            prefs.push_back(Ms(Clock::now() - t));
            t = Clock::now();
            book.PostScore("high", 1000 + i);
            records.push_back(Ms(Clock::now() - t));
        }
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}

// Five games with the stores held from the first frame on; the slowest frame is the slowest step.
bool Games(bool held, double& wall, double& slowestFrame) {
    std::filesystem::path dir = FreshDir();
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    engine::ScriptedInput input;
    engine::Input::SetSource(&input);
    bool ok = true;
    {
        GameSession session(o);
        Autoplayer player(session, input);
        ok = session.Boot() && player.Start();
        Holder a(dir / "prefs.sqlite", held), b(dir / platform::LocalRecords::FILE_NAME, held);
        FrameClock& clock = session.world().GetSystem<FrameClock>();
        auto start = Clock::now();
        for (int g = 0; ok && g < 5; ++g) ok = player.PlayGame().finished;
        wall = Ms(Clock::now() - start) / 1000.0;
        slowestFrame = clock.slowest;
    }
    engine::Input::SetSource(nullptr);
    std::filesystem::remove_all(dir);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    for (bool held : {false, true}) {
        std::vector<double> prefs, records, walls, frames;
        for (int r = 0; r < reps; ++r) {
            Writes(held, prefs, records);
            double wall = 0, frame = 0;
            if (!Games(held, wall, frame)) {
                std::fprintf(stderr, "a game did not finish\n");
                return 1;
            }
            walls.push_back(wall);
            frames.push_back(frame);
        }
        Spread p = Of(prefs), k = Of(records), w = Of(walls), f = Of(frames);
        std::printf("%s: preference write median %.3f ms, p99 %.3f, slowest %.3f | records write median %.3f ms, "
                    "p99 %.3f, slowest %.3f | 5 games: wall median %.2f s (%.2f-%.2f), slowest frame median %.2f ms "
                    "(worst run %.2f ms), %d runs\n",
                    held ? "held by another program" : "free", p.median, p.p99, p.most, k.median, k.p99, k.most,
                    w.median, *std::min_element(walls.begin(), walls.end()), w.most, f.median, f.most, reps);
    }
    return 0;
}
