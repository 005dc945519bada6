#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {
class WalCheckpointer;
}

namespace platform {

// The local game service's book: every distinct score posted to a leaderboard with the time it was
// first posted, the achievements unlocked with the time of their unlock, and the sign-in state. An
// SQLite file in the data folder. A file SQLite finds damaged is kept aside under a dated name, the
// player is told, and the book starts afresh; one that is busy (another program holds it) or cannot
// be opened for now (a full disk) is left as it is and opened again on its next use. No call waits on
// another program holding the book: a write it cannot take yet is kept in memory, read from there,
// and written with a later write or when the book is closed.
class LocalRecords {
public:
    static constexpr const char* FILE_NAME = "records.sqlite";

    struct Entry {
        int64_t value = 0;
        std::string date;  // local time, "YYYY-MM-DD HH:MM"
    };

    // The book in `file`; without one, FILE_NAME in the data folder as it is when the book is first used.
    LocalRecords();
    explicit LocalRecords(std::filesystem::path file);
    ~LocalRecords();
    LocalRecords(const LocalRecords&) = delete;
    LocalRecords& operator=(const LocalRecords&) = delete;

    // False when the book will not take the write (logged); a write kept for later counts as taken.
    bool PostScore(const std::string& leaderboardId, int64_t value);
    bool Unlock(const std::string& achievementId);
    bool SetSignedIn(bool signedIn);

    // The player's entry: the best value posted.
    std::optional<int64_t> Best(const std::string& leaderboardId);
    // The best `count` distinct values, best first.
    std::vector<Entry> Top(const std::string& leaderboardId, int count);
    // Unlock time by achievement id.
    std::map<std::string, std::string> Unlocked();
    bool SignedIn();

    std::filesystem::path file() const;

private:
    sqlite3* Db();
    struct Pending {
        enum class Kind { Score, Unlock, SignedIn } kind;
        std::string id;  // leaderboard or achievement
        int64_t value = 0;
        std::string date;
    };
    void SetAside(const std::string& error);
    bool Queue(Pending write);
    // Writes what is queued, all or nothing; false while the book cannot take it.
    bool Flush();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<engine::WalCheckpointer> checkpointer_;
    // Said once while the book cannot be opened, and once while it cannot be written.
    bool unavailable_ = false;
    bool held_ = false;
    std::vector<Pending> pending_;
    std::chrono::steady_clock::time_point retryAt_;
};

}  // namespace platform
