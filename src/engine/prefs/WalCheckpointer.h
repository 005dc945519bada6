#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Folds an SQLite store's write-ahead journal back into the store every few pages, on a thread and a
// connection of its own: the journal stays small (on a nearly full disk it must not take the room the
// save needs), and no frame waits for the disk flushes a fold takes.
class WalCheckpointer {
public:
    // Journal pages after which a fold is due.
    static constexpr int kPages = 16;
    // Journal pages after which the game's own connection folds it at once. Writes a frame apart never
    // get there; a burst does (the start-up's sign-in unlocking every prize set, the headless lab), and
    // on a nearly full disk the journal must not grow with it.
    static constexpr int kMostPages = 24;

    // Hands the folds of `db`, a connection to `file`, to this; `db` must be closed after this goes.
    WalCheckpointer(sqlite3* db, std::filesystem::path file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void Run();

    sqlite3* db_;
    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
