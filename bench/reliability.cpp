// What a player's data survives, measured on the game itself (build/pellark), run as a player would:
//   bench_reliability kills [RUNS=100]        kills at a random moment of a headless run
//   bench_reliability writes [FIRST=1] [LAST=42]  kills at the k-th write(2) (strace fault injection)
//   bench_reliability disk [KB...]            plays 40 games on a 2 MB file system with KB left free
//                                              (a tmpfs in a mount namespace of its own; needs root)
//   bench_reliability lock                    a second game on a folder whose lock file was removed
// After every kill the data folder must hold a save that reads, with at least as many games as before,
// no file set aside as damaged, and records that SQLite finds sound.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "persist/SaveLoadManager.h"

// Starts the real game as a child process, cuts it short or starves it of disk, then inspects what
// is left in its data folder. Spawn and Wait run the children; SavedGames, RecordsSound and
// DamagedCopies each judge one part of a folder, and Tally adds their verdicts up over the kill
// modes. Kills and Writes keep one data folder for all their runs, so a loss shows as a drop from
// the highest game count seen so far. A child has to be waited for before its folder is checked,
// or it could still be writing. The mode's result becomes the exit code.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Two folders up from this program's own binary: build/bench/bench_reliability gives
// build/pellark.
fs::path Game() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "pellark"; }

// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts argv[0] with stdout and stderr both going to `out`, which is emptied first; gives -1 when
// the start fails. The path is not looked up in PATH, so callers pass absolute ones. `argv` is
// taken by value because the pointers in `c` point into its strings and must stay valid until
// posix_spawn returns.
pid_t Spawn(std::vector<std::string> argv, const fs::path& out) {
    std::vector<char*> c;
    for (std::string& a : argv) c.push_back(a.data());
    c.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the open: the actions run in order, and stderr copies whatever descriptor 1 is
    // by then.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, c[0], &actions, nullptr, c.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Follows the shell's convention for a child ended by a signal: SIGKILL is 9, so it gives 137.
int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Games played by the save in `dir`: -1 without one, -2 when it does not read.
int SavedGames(const fs::path& dir) {
    std::string bytes = ReadAll(dir / "data.txt");
    if (bytes.empty()) return -1;
    // The first three bytes of the file are not part of the encrypted text, so they are dropped
    // before decrypting.
    std::optional<std::string> xml = pellark::SaveLoadManager::Decrypt(bytes.size() >= 3 ? bytes.substr(3) : "");
    std::smatch m;
    if (!xml || !std::regex_search(*xml, m, std::regex("<GamesPlayed>\\s*(\\d+)"))) return -2;
    return std::stoi(m[1]);
}

// A folder without a database counts as sound, since a kill can come before the game has created
// it.
bool RecordsSound(const fs::path& dir) {
    if (!fs::exists(dir / "records.sqlite")) return true;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2((dir / "records.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    // A sound database answers with the single row "ok" and a broken one with rows describing the
    // problems, so the first row settles it. The && chain stops at the first failure, leaving `st`
    // null, which sqlite3_finalize accepts.
    ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    // Closed even after a failed open, which can still hand back a handle, and after the finalize,
    // since an open statement would keep the connection busy.
    sqlite3_close(db);
    return ok;
}

int DamagedCopies(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("-damaged-") != std::string::npos) ++n;
    return n;
}

struct Tally {
    int runs = 0, unreadable = 0, fewerGames = 0, damaged = 0, unsoundRecords = 0;
    // `games` is the highest count seen so far, carried between calls by the caller. With 12 in
    // it, a save of 9 adds to fewerGames and leaves it at 12; a save of 15 raises it to 15.
    void Check(const fs::path& dir, int& games) {
        ++runs;
        int now = SavedGames(dir);
        if (now == -2) ++unreadable;
        if (now >= 0 && now < games) ++fewerGames;
        if (now > games) games = now;
        // Assigned, not added: set-aside copies stay in the folder from run to run, so the count
        // already covers the earlier runs.
        damaged = DamagedCopies(dir);
        if (!RecordsSound(dir)) ++unsoundRecords;
    }
    void Print(const char* what) const {
        std::printf("%s: %d runs, saves unreadable %d, saves with fewer games than before %d, damaged copies %d, "
                    "unsound records %d\n",
                    what, runs, unreadable, fewerGames, damaged, unsoundRecords);
    }
    bool lost() const { return unreadable + fewerGames + damaged + unsoundRecords > 0; }
};

fs::path FreshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("pellark-reliability-") + name + "-" +
                                                std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    return dir;
}

int Kills(int runs) {
    fs::path dir = FreshDir("kills"), data = dir / "data";
    // A fixed seed, so the delays come in the same sequence each time the mode is run.
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> ms(20, 1500);
    Tally t;
    int games = 0;
    for (int i = 0; i < runs; ++i) {
        // Asks for far more games than the delay of at most 1.5 seconds should allow, so that the
        // kill ends the run. The output file lies beside the data folder, not in it.
        pid_t pid = Spawn({Game().string(), "--headless", "--autoplay", "100000", "--data-dir", data.string()}, dir / "out");
        std::this_thread::sleep_for(std::chrono::milliseconds(ms(rng)));
        kill(pid, SIGKILL);
        Wait(pid);
        t.Check(data, games);
    }
    t.Print("killed at random");
    std::printf("  games saved over all runs: %d\n", games);
    fs::remove_all(dir);
    return t.lost() ? 1 : 0;
}

int Writes(int first, int last) {
    fs::path dir = FreshDir("writes"), data = dir / "data";
    Tally t;
    int games = 0, killed = 0;
    for (int k = first; k <= last; ++k) {
        // Every run first plays a game to the end, so each kill has a save and records to lose.
        Wait(Spawn({Game().string(), "--headless", "--autoplay", "1", "--data-dir", data.string()}, dir / "out"));
        // Checked here and again after the kill, so the tally counts two runs for each k: 84 for
        // the default 1 to 42.
        t.Check(data, games);
        pid_t pid = Spawn({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e",
                           "inject=write,pwrite64:signal=SIGKILL:when=" + std::to_string(k), Game().string(),
                           "--headless", "--autoplay", "3", "--data-dir", data.string()},
                          dir / "out");
        // A k beyond the writes the run makes never fires; the game then ends with 0 and is not
        // counted as killed.
        if (Wait(pid) != 0) ++killed;
        t.Check(data, games);
    }
    t.Print("killed at the k-th write");
    std::printf("  runs killed by the injected fault: %d of %d; games saved: %d\n", killed, last - first + 1, games);
    fs::remove_all(dir);
    return t.lost() ? 1 : 0;
}

// Reports figures rather than a verdict: only a failed mount makes it return 1.
int Disk(const std::vector<int>& sizes) {
    for (int kb : sizes) {
        fs::path dir = FreshDir("disk"), mnt = dir / "disk", out = dir / "out";
        fs::create_directories(mnt);
        fs::create_directories(out);
        // The filler takes all but `kb` of the free space: with 2000 KB available and 300 to
        // leave, it is 1700 * 1024 = 1740800 bytes. The mount vanishes with its namespace when the
        // script ends, so the data folder is copied out first, and the log is written outside the
        // small disk to take none of its room. The script passes on the game's exit code; 90 marks
        // a failed mount.
        std::ofstream(dir / "run.sh") << "mount -t tmpfs -o size=2m tmpfs '" << mnt.string() << "' || exit 90\ncd '"
                                      << mnt.string() << "'\navail=$(df --output=avail -k . | tail -1)\n"
                                      << "head -c $(( (avail - " << kb << ") * 1024 )) /dev/zero > filler 2>/dev/null\n'"
                                      << Game().string() << "' --headless --autoplay 40 --data-dir d > '"
                                      << (out / "log").string() << "' 2>&1\ns=$?\ncp -a d '" << out.string()
                                      << "/'\nexit $s\n";
        int status = Wait(Spawn({"/usr/bin/unshare", "-m", "sh", (dir / "run.sh").string()}, out / "sh"));
        if (status == 90) {
            std::printf("%d KB free: cannot mount a file system here (needs root)\n", kb);
            fs::remove_all(dir);
            return 1;
        }
        std::string log = ReadAll(out / "log");
        int failed = 0;
        for (size_t at = 0; (at = log.find("save: cannot write", at)) != std::string::npos; ++at) ++failed;
        int saved = SavedGames(out / "d");
        // The negative results of SavedGames, no save or an unreadable one, are shown as 0 games.
        std::printf("%4d KB free: exit %d, games saved %d of 40, failed saves %d (each logged, the first told)%s\n",
                    kb, status, std::max(saved, 0), failed,
                    status == 0 && saved != 40 ? "  <- progress lost silently" : "");
        fs::remove_all(dir);
    }
    return 0;
}

int Lock() {
    fs::path dir = FreshDir("lock"), data = dir / "data";
    pid_t first = Spawn({Game().string(), "--headless", "--data-dir", data.string()}, dir / "first");
    // The appearance of prefs.sqlite is taken as the sign that the first game is up; the wait
    // gives up after 500 * 10 ms, 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(data / "prefs.sqlite"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Removed while the first game still runs, so the second finds no lock file by that name and
    // must notice the first some other way.
    fs::remove(data / "pellark.lock");
    int second = Wait(Spawn({Game().string(), "--headless", "--autoplay", "5", "--data-dir", data.string()}, dir / "second"));
    kill(first, SIGKILL);
    Wait(first);
    std::string said = ReadAll(dir / "second");
    std::printf("second game on a folder whose lock file was removed: exit %d, %s\n", second,
                said.find("in use by another Pellark") != std::string::npos ? "refused: in use by another Pellark"
                                                                            : "NOT refused");
    fs::remove_all(dir);
    // Passes on the exit code alone; the message looked for above only changes what is printed.
    return second == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    // A missing argument takes the fallback, so "writes 5" covers k from 5 to 42.
    auto arg = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };
    if (mode == "kills") return Kills(arg(2, 100));
    if (mode == "writes") return Writes(arg(2, 1), arg(3, 42));
    if (mode == "disk") {
        std::vector<int> sizes;
        for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
        if (sizes.empty()) sizes = {164, 300, 500, 932};
        return Disk(sizes);
    }
    if (mode == "lock") return Lock();
    std::fprintf(stderr, "usage: bench_reliability kills [RUNS] | writes [FIRST] [LAST] | disk [KB...] | lock\n");
    return 2;
}
