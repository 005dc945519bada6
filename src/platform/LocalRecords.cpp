/*
 * Keeps scores, unlocks and the sign-in flag in SQLite through one connection that Db() opens on
 * first use. Db() remembers the outcome, so after a failed opening writes log and return false,
 * while reads come back empty or signed out. Queries with values go through a scoped Statement
 * with bound parameters; the fixed settings writes go through Exec.
 */
#include "platform/LocalRecords.h"

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform {
namespace {
// The key (leaderboard, value) is what makes scores distinct: posting 500 twice leaves one row. IF
// NOT EXISTS lets this run at every opening.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, value INTEGER NOT NULL, posted TEXT NOT NULL,"
    " PRIMARY KEY (leaderboard, value));"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, unlocked TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
// An SQL expression, joined into the statement text; bound as a parameter it would be stored as
// this literal string.
constexpr const char* kNow = "strftime('%Y-%m-%d %H:%M', 'now', 'localtime')";

// Owns one prepared statement. It must not be copied, or the same statement would be finalized
// twice. A null `db` or a failed prepare leaves `s` null, which sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const std::string& sql) {
        if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

std::string Text(sqlite3_stmt* s, int col) {
    // The pointer is valid only until the next step or finalize, hence the copy; SQL NULL becomes
    // "".
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

sqlite3* OpenChecked(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        // A failed open can still leave a handle to release; its message is copied out first
        // because closing invalidates it.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to 2 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    char* err = nullptr;
    bool ok = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, &err) == SQLITE_OK;
    if (ok) {
        sqlite3_stmt* check = nullptr;
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem.
        ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW && Text(check, 0) == "ok";
        // Has to come before any sqlite3_close below, which refuses to close while a statement is
        // open.
        sqlite3_finalize(check);
        if (!ok && !err) error = "the integrity check failed";
    }
    if (ok) ok = sqlite3_exec(db, kSchema, nullptr, nullptr, &err) == SQLITE_OK;
    if (!ok) {
        if (err) error = err;
        sqlite3_free(err);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}
}  // namespace

LocalRecords::LocalRecords(std::filesystem::path file) : file_(std::move(file)) {}

LocalRecords::~LocalRecords() {
    if (db_) sqlite3_close(db_);
}

std::filesystem::path LocalRecords::file() const {
    return file_.empty() ? engine::Application::persistentDataPath() / FILE_NAME : file_;
}

sqlite3* LocalRecords::Db() {
    if (opened_) return db_;
    // Set before the attempt, so a failure is not retried, with files renamed again, on every
    // later call.
    opened_ = true;
    // Fixes the default path, so the log lines and file() keep naming the book that was opened.
    if (file_.empty()) file_ = file();
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    db_ = OpenChecked(file_, error);
    if (db_) return db_;
    // A damaged book is set aside, where it can still be looked at, and a fresh one is begun.
    engine::Log::Warning("records", file_.string(), " is not a readable records database (", error,
                         "); it is set aside and the records start afresh");
    // The side files move along, since a leftover "-wal" would belong to the old database and not
    // the fresh one: records.sqlite-wal becomes records.sqlite-wal.bad. An earlier .bad file of
    // the same name is replaced.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file_.string() + suffix;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, from.string() + ".bad", ec);
    }
    db_ = OpenChecked(file_, error);
    if (!db_) engine::Log::Error("records", "cannot keep records in ", file_.string(), ": ", error);
    return db_;
}

bool LocalRecords::Exec(const char* sql) {
    sqlite3* db = Db();
    char* err = nullptr;
    if (db && sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    engine::Log::Warning("records", "cannot write ", file_.string(), ": ", err ? err : "no database");
    sqlite3_free(err);
    return false;
}

// Always returns false, so callers can end with `|| Failed()`. Call it before the connection is
// used again, as sqlite3_errmsg describes the latest call.
bool LocalRecords::Failed() {
    engine::Log::Warning("records", "cannot write ", file_.string(), ": ", db_ ? sqlite3_errmsg(db_) : "no database");
    return false;
}

bool LocalRecords::PostScore(const std::string& leaderboardId, int64_t value) {
    // An ignored duplicate still ends in SQLITE_DONE, so posting a known score returns true and
    // keeps its first time.
    Statement st(Db(), std::string("INSERT OR IGNORE INTO scores VALUES (?, ?, ") + kNow + ")");
    if (!st) return Failed();
    sqlite3_bind_text(st.s, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 2, value);
    return sqlite3_step(st.s) == SQLITE_DONE || Failed();
}

bool LocalRecords::Unlock(const std::string& achievementId) {
    // Unlocking again succeeds as well and keeps the original time.
    Statement st(Db(), std::string("INSERT OR IGNORE INTO achievements VALUES (?, ") + kNow + ")");
    if (!st) return Failed();
    sqlite3_bind_text(st.s, 1, achievementId.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(st.s) == SQLITE_DONE || Failed();
}

bool LocalRecords::SetSignedIn(bool signedIn) {
    // REPLACE on the key keeps a single row however often the state changes.
    return Exec(signedIn ? "INSERT OR REPLACE INTO settings VALUES ('signedIn', 1)"
                         : "INSERT OR REPLACE INTO settings VALUES ('signedIn', 0)");
}

std::optional<int64_t> LocalRecords::Best(const std::string& leaderboardId) {
    std::vector<Entry> top = Top(leaderboardId, 1);
    // Empty for a board without scores and also when the database could not be opened.
    if (top.empty()) return std::nullopt;
    return top.front().value;
}

std::vector<LocalRecords::Entry> LocalRecords::Top(const std::string& leaderboardId, int count) {
    std::vector<Entry> out;
    // With 300, 500 and 400 stored, a count of 2 gives 500, 400. SQLite takes a negative LIMIT as
    // no limit.
    Statement st(Db(), "SELECT value, posted FROM scores WHERE leaderboard = ? ORDER BY value DESC LIMIT ?");
    if (!st) return out;
    sqlite3_bind_text(st.s, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st.s, 2, count);
    while (sqlite3_step(st.s) == SQLITE_ROW) out.push_back({sqlite3_column_int64(st.s, 0), Text(st.s, 1)});
    return out;
}

std::map<std::string, std::string> LocalRecords::Unlocked() {
    std::map<std::string, std::string> out;
    Statement st(Db(), "SELECT id, unlocked FROM achievements");
    if (!st) return out;
    while (sqlite3_step(st.s) == SQLITE_ROW) out[Text(st.s, 0)] = Text(st.s, 1);
    return out;
}

bool LocalRecords::SignedIn() {
    Statement st(Db(), "SELECT value FROM settings WHERE key = 'signedIn'");
    // No database, or no row because nobody has signed in yet, reads as signed out.
    return st && sqlite3_step(st.s) == SQLITE_ROW && sqlite3_column_int(st.s, 0) != 0;
}

}  // namespace platform
