#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The local game service's book: every distinct score posted to a leaderboard with the time it was
// first posted, the achievements unlocked with the time of their unlock, and the sign-in state. An
// SQLite file in the data folder. A file SQLite finds damaged is kept aside under a dated name, the
// player is told, and the book starts afresh; one that is busy (another program holds it) or cannot
// be opened for now (a full disk) is left as it is and opened again on its next use.
class LocalRecords {
public:
    static constexpr const char* FILE_NAME = "records.sqlite";

    struct Entry {
        int64_t value = 0;
        std::string date;  // local time, "YYYY-MM-DD HH:MM"
    };

    // The book in `file`; without one, FILE_NAME in the data folder as it is when the book is first used.
    LocalRecords() = default;
    explicit LocalRecords(std::filesystem::path file);
    ~LocalRecords();
    LocalRecords(const LocalRecords&) = delete;
    LocalRecords& operator=(const LocalRecords&) = delete;

    // False when the book cannot be written (the failure is logged).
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
    bool Exec(const char* sql);
    bool Failed();
    void SetAside(const std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Said once while the book cannot be opened.
    bool unavailable_ = false;
};

}  // namespace platform
