/*
 * Plays a batch of headless games and reports on them, in this process or spread over forked
 * workers. RunAutoplayJobs settles how many jobs to use and collects games and table holes through
 * the two callbacks of PlayShare, called directly for a single job and otherwise fed from text
 * lines that each worker writes to its own pipe. It then sorts the games by number, cuts the run
 * at the first bad one and prints the totals. A game's seed comes from the run's seed and its own
 * number, so it does not depend on which worker plays it. The stop flag is polled between games.
 */
#include "main/AutoplayJobs.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/web/WebRequest.h"
#include "main/GameSession.h"
#include "main/ScratchDir.h"
#include "persist/SaveLoadManager.h"
#include "platform/ProcessEnvironment.h"

namespace pellark {
namespace {
// Frames left to the game services after the last game: their answers come a frame or more later.
constexpr int kServiceFrames = 30;

// Ctrl-C or a polite kill ends the run after the game under way, in the parent and in every worker,
// so each removes its scratch folder on the way out.
volatile sig_atomic_t g_stopped = 0;
// Setting a volatile sig_atomic_t is about all a signal handler may portably do, so the handler
// leaves the real work to the loops that read the flag.
void Stop(int) { g_stopped = 1; }

// Takes over both signals for its lifetime and puts the former handlers back afterwards. Workers
// forked while it lives inherit the handlers.
class StopOnSignals {
public:
    StopOnSignals() {
        // The flags stay zero, without SA_RESTART, so a blocked call can come back with EINTR;
        // WriteAll and the pipe reader retry when it does.
        struct sigaction a {};
        a.sa_handler = Stop;
        sigemptyset(&a.sa_mask);
        sigaction(SIGINT, &a, &int_);
        sigaction(SIGTERM, &a, &term_);
    }
    ~StopOnSignals() {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGTERM, &term_, nullptr);
    }

private:
    struct sigaction int_ {}, term_ {};
};


// A worker speaks to the parent in lines: "hole x z points" and "game N field...".
std::string GameLine(int game, const GameResult& r) {
    std::ostringstream s;
    // Nine significant digits bring any float back exactly; the double realSeconds is rounded to
    // them.
    s.precision(9);
    // ParseGameLine reads the fields in this same order, so a new field must go into both at the
    // same place. The number of landings comes before the landings, so the reader knows how many
    // triples follow.
    s << "game " << game << ' ' << r.score << ' ' << r.tickets << ' ' << r.extraBalls << ' ' << r.throws << ' '
      << r.returned << ' ' << r.bonuses << ' ' << r.onFire << ' ' << r.burningUp << ' ' << r.perfectBonus << ' '
      << r.perfect50 << ' ' << r.perfect100 << ' ' << r.stuck << ' ' << r.stuckAt[0] << ' ' << r.stuckAt[1] << ' '
      << r.stuckAt[2] << ' ' << r.finished << ' ' << r.realSeconds << ' ' << r.landings.size();
    for (const Landing& l : r.landings) s << ' ' << l.x << ' ' << l.z << ' ' << l.points;
    return s.str();
}

// The caller has already taken the word "game" off the stream. On false, r may be partly filled
// and must not be used.
bool ParseGameLine(std::istringstream& s, int& game, GameResult& r) {
    size_t landings = 0;
    s >> game >> r.score >> r.tickets >> r.extraBalls >> r.throws >> r.returned >> r.bonuses >> r.onFire >>
        r.burningUp >> r.perfectBonus >> r.perfect50 >> r.perfect100 >> r.stuck >> r.stuckAt[0] >> r.stuckAt[1] >>
        r.stuckAt[2] >> r.finished >> r.realSeconds >> landings;
    // The count is checked before the resize, so a garbled line cannot ask for a huge allocation:
    // 10000 landings pass, 10001 do not.
    if (!s || landings > 10000) return false;
    r.landings.resize(landings);
    for (Landing& l : r.landings) s >> l.x >> l.z >> l.points;
    return static_cast<bool>(s);
}

// write may take only part of the text: of 100 bytes it may accept 60, and the next turn sends the
// remaining 40. False means the pipe took no more.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Shows how far a run has come on a terminal, once it has taken longer than a second.
class Progress {
public:
    explicit Progress(int total) : total_(total), shown_(platform::ProcessEnvironment::StandardErrorIsTerminal()) {}
    void Update(int done) {
        if (!shown_) return;
        auto now = std::chrono::steady_clock::now();
        // Nothing is drawn in the first second, and after that at most ten times a second, however
        // fast games finish.
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        // The carriage return without a newline lets each count overwrite the one before.
        std::fprintf(stderr, "\r%d/%d games", done, total_);
        drawn_ = true;
    }
    ~Progress() {
        if (drawn_) std::fprintf(stderr, "\r%*s\r", 24, "");
    }

private:
    int total_;
    bool shown_, drawn_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), last_{};
};

// Counts exactly the games it is given, so the caller sorts and trims the run first.
void PrintRun(const RunRecord& run, unsigned long seed, double wall) {
    long long totalScore = 0, totalTickets = 0;
    int minScore = 0, maxScore = 0, extra = 0, throws = 0, returned = 0, played = 0;
    int bonuses = 0, onFire = 0, burningUp = 0, perfectBonus = 0, perfect50 = 0, perfect100 = 0;
    double simulated = 0;
    // Keyed by points, so holes worth the same share one row, and the rows come out in rising
    // order with the zones and the pit (0) first.
    std::map<int, int> landed;
    size_t landings = 0;
    for (const auto& [g, r] : run.games) {
        ++played;
        PrintGame(g, r);
        totalScore += r.score;
        totalTickets += r.tickets;
        // The first game sets the minimum, since the initial 0 would otherwise win: scores 300,
        // 120, 450 give 300, 120, 120.
        minScore = played == 1 ? r.score : std::min(minScore, r.score);
        maxScore = std::max(maxScore, r.score);
        extra += r.extraBalls;
        throws += r.throws;
        returned += r.returned;
        simulated += r.realSeconds;
        bonuses += r.bonuses;
        onFire += r.onFire;
        burningUp += r.burningUp;
        perfectBonus += r.perfectBonus;
        perfect50 += r.perfect50;
        perfect100 += r.perfect100;
        for (const Landing& l : r.landings) ++landed[l.points];
        landings += r.landings.size();
    }
    if (played == 0) return;
    // The speed is simulated seconds over wall seconds: 600 s played in 5 s is 120x. With several
    // workers the simulated time is summed over all of them.
    std::printf(
        "%d games, seed %lu: score mean %.1f (min %d, max %d), tickets %lld, extra balls %d, throws %d "
        "(%d rolled back), bonuses %d, on fire %d, burning up %d, perfect games %d/%d/%d (bonus/50/100); "
        "%.0f s of play in %.2f s (%.0fx real time)\n",
        played, seed, static_cast<double>(totalScore) / played, minScore, maxScore, totalTickets, extra, throws,
        returned, bonuses, onFire, burningUp, perfectBonus, perfect50, perfect100, simulated, wall,
        wall > 0 ? simulated / wall : 0.0);
    std::printf("landings by hole (%zu registered throws):\n", landings);
    for (const auto& [points, count] : landed)
        std::printf("  %-10s %6d  %5.1f%%\n", points > 0 ? std::to_string(points).c_str() : "zone/pit", count,
                    100.0 * count / static_cast<double>(std::max<size_t>(landings, 1)));
}

}  // namespace

// Plays game `first` and then every `step`-th one: the second of three workers gets 2, 5, 8 and so
// on. Returns false if the session could not start, a game went wrong, progress was not saved or a
// signal stopped the run.
bool PlayShare(const Options& options, int first, int step,
               const std::function<void(int game, const GameResult& result)>& done,
               const std::function<void(const std::vector<RunRecord::Hole>&)>& holes) {
    // Declared before the session, so the folder outlives the session that plays in it.
    ScratchDir scratch;
    Options o = options;
    o.headless = true;
    // A run on the player's own data folder plays there, from the totals it holds.
    const bool ownFolder = o.dataDir.empty();
    if (ownFolder) o.dataDir = scratch.path().string();
    engine::ScriptedInput input;
    engine::Input::Reset();
    engine::Input::SetSource(&input);
    // The simulation plays the same whatever the network does, and never waits on it.
    engine::WebRequest::SetOffline(true);
    bool ok = true;
    {
        // The inner scope ends the session and the player while the scripted input is still in
        // place and the network still off.
        GameSession session(o);
        Autoplayer player(session, input);
        if (!session.ownsDataFolder()) {
            ok = false;
        } else if (!session.Boot()) {
            engine::Log::Error("autoplay", "the start-up scene is missing");
            ok = false;
        } else if (!player.Start()) {
            engine::Log::Error("autoplay", "the front end did not make way for the game");
            ok = false;
        }
        bool holesSent = false;
        for (int g = first; ok && !g_stopped && g <= o.autoplayGames; g += step) {
            // Must come before PlayGame, which draws the seed of its key stream from this
            // generator; the throws therefore follow from the game's number too.
            engine::Random::Seed(GameSeed(o.seed, g));
            session.world().RealignFixedSteps();
            // The table reads the totals from the save record when it loads: a worker's game starts as
            // if every game before it had been played in the same folder.
            if (SaveLoadManager* save = SaveLoadManager::instance(); save && ownFolder)
                save->gameData.stats.gamesplayed = g - 1;
            GameResult r = player.PlayGame();
            // The holes are known only once PlayGame has loaded a table, so they go out after the
            // first game of the share.
            if (!holesSent) {
                std::vector<RunRecord::Hole> table;
                for (const Landing& h : player.tableHoles()) table.push_back({h.x, h.z, h.points});
                holes(table);
                holesSent = true;
            }
            // The result is handed over even when the game went wrong, so that RunAutoplayJobs can
            // name it and say where the ball stuck.
            done(g, r);
            if (r.stuck || !r.finished) ok = false;
        }
        // The game services answer the last game's reports a few frames later, as they would in play.
        for (int i = 0; ok && i < kServiceFrames; ++i) session.StepFrame(GameSession::kFrameTime);
        if (session.ownsDataFolder() && !session.ProgressSaved()) ok = false;
    }
    // The source points to a local of this function and must be taken back before that goes out of
    // scope.
    engine::Input::SetSource(nullptr);
    engine::WebRequest::SetOffline(false);
    return ok && !g_stopped;
}

int RunAutoplayJobs(const Options& options) {
    const int games = options.autoplayGames;
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of one.
    int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more workers than games: 8 threads and 3 games give 3 jobs. The inner max keeps the upper
    // bound at 1 for zero games, as clamp needs bounds in order.
    jobs = std::clamp(jobs, 1, std::max(games, 1));
    // Where no worker process can be started (a browser), the games play in this one.
    if (!platform::ProcessEnvironment::CanStartProcesses()) jobs = 1;
    // One data folder takes one game at a time: a run on the player's folder plays in this process.
    if (!options.dataDir.empty()) {
        if (options.jobs > 1) engine::Log::Warning("autoplay", "--data-dir plays its games in one process, not ", options.jobs);
        jobs = 1;
    }
    g_stopped = 0;
    StopOnSignals stopOnSignals;
    RunRecord run;
    auto wallStart = std::chrono::steady_clock::now();
    Progress progress(games);
    auto keep = [&](int g, const GameResult& r) {
        run.games.emplace_back(g, r);
        progress.Update(static_cast<int>(run.games.size()));
    };
    auto keepHoles = [&](const std::vector<RunRecord::Hole>& h) {
        if (run.holes.empty()) run.holes = h;
    };
    if (jobs == 1) {
        run.failed = !PlayShare(options, 1, 1, keep, keepHoles);
    } else {
        // Text still buffered here would be copied into each child by fork and could then be
        // printed twice.
        std::fflush(stdout);
        std::fflush(stderr);
        // `fd` turns -1 once the pipe has ended; `pending` holds the start of a line whose end has
        // not arrived yet.
        struct Worker {
            pid_t pid;
            int fd;
            std::string pending;
        };
        std::vector<Worker> workers;
        for (int w = 0; w < jobs; ++w) {
            int fds[2];
            // Workers already started are kept and read to their end; the run only counts as
            // failed.
            if (pipe(fds) != 0) {
                engine::Log::Error("autoplay", "cannot start worker ", w + 1, ": no pipe");
                run.failed = true;
                break;
            }
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                bool ok = PlayShare(
                    options, w + 1, jobs, [&](int g, const GameResult& r) { WriteAll(fds[1], GameLine(g, r) + "\n"); },
                    [&](const std::vector<RunRecord::Hole>& holes) {
                        for (const auto& h : holes)
                            WriteAll(fds[1], "hole " + std::to_string(h.x) + " " + std::to_string(h.z) + " " +
                                                 std::to_string(h.points) + "\n");
                    });
                close(fds[1]);
                // Leaves without running the exit handlers and stdio buffers copied from the
                // parent. PlayShare has returned by now, so its own locals are already gone.
                _exit(ok ? 0 : 1);
            }
            // The parent must drop its write end, or the pipe would never report its end. Doing so
            // before the next fork also keeps later workers from inheriting it.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                engine::Log::Error("autoplay", "cannot start worker ", w + 1);
                run.failed = true;
                break;
            }
            workers.push_back({pid, fds[0], {}});
        }
        std::vector<RunRecord::Hole> holes;
        size_t open = workers.size();
        while (open > 0) {
            std::vector<pollfd> fds;
            for (const Worker& w : workers)
                if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0});
            // Waits without a timeout. After an interrupting signal all revents are still zero, so
            // the pass below reads nothing and the loop polls again.
            if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
            for (Worker& w : workers) {
                if (w.fd < 0) continue;
                auto it = std::find_if(fds.begin(), fds.end(), [&](const pollfd& p) { return p.fd == w.fd; });
                if (it == fds.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buf[65536];
                ssize_t n = read(w.fd, buf, sizeof buf);
                if (n < 0 && errno == EINTR) continue;
                // Zero bytes means that the worker has closed its end; a read error is treated the
                // same way.
                if (n <= 0) {
                    close(w.fd);
                    w.fd = -1;
                    --open;
                    continue;
                }
                w.pending.append(buf, static_cast<size_t>(n));
                // A read can stop in the middle of a line, so only text up to a newline is taken
                // and the rest waits for the next read.
                for (size_t nl; (nl = w.pending.find('\n')) != std::string::npos;) {
                    std::istringstream line(w.pending.substr(0, nl));
                    w.pending.erase(0, nl + 1);
                    std::string kind;
                    line >> kind;
                    if (kind == "hole") {
                        RunRecord::Hole h;
                        if (line >> h.x >> h.z >> h.points) holes.push_back(h);
                    } else if (kind == "game") {
                        int g = 0;
                        GameResult r;
                        if (ParseGameLine(line, g, r)) keep(g, r);
                    }
                }
            }
        }
        for (const Worker& w : workers) {
            int status = 0;
            waitpid(w.pid, &status, 0);
            // A worker killed by a signal has no exit status, so WIFEXITED is tested first.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.failed = true;
        }
        run.holes = holes;
    }
    // Workers finish in any order, and the check for missing games below relies on rising numbers.
    std::sort(run.games.begin(), run.games.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Every worker names the table's holes; keep one copy of each.
    std::vector<RunRecord::Hole> unique;
    for (const auto& h : run.holes)
        if (std::none_of(unique.begin(), unique.end(), [&](const auto& u) {
                // Positions are matched within 1e-4 because those from workers went through text
                // with six decimals.
                return std::abs(u.x - h.x) < 1e-4f && std::abs(u.z - h.z) < 1e-4f;
            }))
            unique.push_back(h);
    run.holes = unique;
    // A worker killed outright leaves its scratch folder behind.
    ScratchDir::RemoveStale();
    // A stopped run leaves here, before the totals, the heatmap and the histogram.
    if (g_stopped) {
        engine::Log::Error("autoplay", "stopped after ", run.games.size(), " of ", games, " games");
        return 130;
    }

    // A stuck or unfinished game ends the run there, as one process would have.
    int status = 0;
    for (size_t i = 0; i < run.games.size(); ++i) {
        const GameResult& r = run.games[i].second;
        // Position i must hold game i + 1. With games 1, 2 and 4, index 2 holds 4 instead of 3, so
        // the run is cut to the first two.
        if (r.stuck || !r.finished || run.games[i].first != static_cast<int>(i) + 1) {
            if (r.stuck)
                engine::Log::Error("autoplay", "game ", run.games[i].first,
                                   " has a ball that neither sank nor came back, at ", r.stuckAt[0], ", ", r.stuckAt[1],
                                   ", ", r.stuckAt[2]);
            else if (!r.finished)
                engine::Log::Error("autoplay", "game ", run.games[i].first, " did not finish");
            run.games.resize(i);
            status = 1;
            break;
        }
    }
    if (run.failed) status = 1;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    PrintRun(run, options.seed, wall);
    // The picture files are written for a shortened run too, from the games that were kept.
    if (!options.heatmap.empty() && !WriteHeatmap(run, options.heatmap)) status = 1;
    if (!options.histogram.empty() && !WriteHistogram(run, options.seed, options.histogram)) status = 1;
    return status;
}

}  // namespace pellark
