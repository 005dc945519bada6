/*
 * Keeps scores, unlocks and the sign-in state in an SQLite book that the game can use even while
 * the file is busy. Each write joins the queue `pending_`, and Flush tries to store the whole
 * queue in one transaction. Reads flush first, then combine the stored rows with whatever still
 * waits, so callers see their own writes at once. Db opens the file on first need, and a failed
 * open or write sets `retryAt_`, before which neither is tried again. The destructor makes a last,
 * more patient attempt.
 */
#include "platform/LocalRecords.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/DatedName.h"
#include "engine/core/Log.h"
#include "engine/prefs/WalCheckpointer.h"
#include "platform/NativeSide.h"

namespace platform {
namespace {
// The score key covers the board and the value, so posting 500 twice to one board leaves a single
// row, and INSERT OR IGNORE keeps its first date. IF NOT EXISTS lets this run at each opening.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, value INTEGER NOT NULL, posted TEXT NOT NULL,"
    " PRIMARY KEY (leaderboard, value));"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, unlocked TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
// A short wait for another program's hold, then the write is kept for later: the game never stalls.
constexpr int kBusyWaitMs = 2;
// Used only by the destructor, where a longer wait is preferable to losing what is queued.
constexpr int kClosingWaitMs = 1000;
// Calls within this pause skip the attempt, so a busy book does not cost a wait on each of them.
constexpr std::chrono::milliseconds kRetryPause{250};

// The formatted text has to fit in 31 characters; the date format used here gives 16.
std::string Now(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// Owns one prepared statement. It is null when there is no database or the SQL cannot be prepared,
// so callers test it before binding; finalizing a null statement does nothing.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const std::string& sql) {
        if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

// Copies the text at once, because SQLite's pointer lasts only until the next step or the
// finalize. A NULL column reads as empty.
std::string Text(sqlite3_stmt* s, int col) {
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// Only what SQLite calls damage is damage; a busy file or a full disk passes.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

// With `db` set the book is ready for use. Otherwise `damaged` decides whether the file is
// replaced or left alone until later.
struct OpenResult {
    sqlite3* db = nullptr;
    bool damaged = false;
    std::string error;
};

OpenResult OpenChecked(const std::filesystem::path& file) {
    OpenResult r;
    sqlite3* db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so each failure closes it here. The
    // code and message are read as arguments, before the close invalidates them.
    auto fail = [&](int code, std::string error) {
        r.damaged = IsDamage(code);
        r.error = std::move(error);
        sqlite3_close(db);
        return r;
    };
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK)
        return fail(db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN, db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_busy_timeout(db, kBusyWaitMs);
    // The journal is kept small (WalCheckpointer folds it back), so on a nearly full disk it never
    // holds the room the save needs.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=65536;",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    // A sound file yields one row, "ok"; a row with other text describes a fault and counts as
    // damage. When no row comes, as with a busy file, SQLite's own code is passed on, so such a
    // file is not mistaken for a damaged one.
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    const bool sound = code == SQLITE_ROW && Text(check, 0) == "ok";
    // Finalized before any return below, since sqlite3_close refuses a connection that still has a
    // statement.
    sqlite3_finalize(check);
    if (code == SQLITE_ROW && !sound) return fail(SQLITE_CORRUPT, "the integrity check failed");
    if (!sound) return fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    r.db = db;
    return r;
}

}  // namespace

LocalRecords::LocalRecords() = default;

LocalRecords::LocalRecords(std::filesystem::path file) : file_(std::move(file)) {}

LocalRecords::~LocalRecords() {
    if (!pending_.empty()) {
        // Lifts the pause after an earlier failure; otherwise Db and Flush could refuse without
        // trying.
        retryAt_ = {};
        if (sqlite3* db = Db()) sqlite3_busy_timeout(db, kClosingWaitMs);
        if (!Flush())
            engine::Log::Error("records", pending_.size(), " records are lost: ", file_.string(),
                               " could not be written before the game ended");
    }
    // The checkpointer was made on this connection, so it goes before the connection is closed.
    checkpointer_.reset();
    if (db_) sqlite3_close(db_);
}

std::filesystem::path LocalRecords::file() const {
    return file_.empty() ? engine::Application::persistentDataPath() / FILE_NAME : file_;
}

// Returns the open connection, or null while the book cannot be opened; callers have to cope with
// null. An open connection is returned even during the pause, so reads go on after a failed write.
sqlite3* LocalRecords::Db() {
    if (db_) return db_;
    if (std::chrono::steady_clock::now() < retryAt_) return nullptr;
    // The path is settled at the first attempt, so the book stays in one place even if the data
    // folder changes later.
    if (file_.empty()) file_ = file();
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // The player's alone, whoever opens it first (--records runs without the game's file mode); SQLite
    // gives its journals the mode of the book.
    if (int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    OpenResult opened = OpenChecked(file_);
    // Only damage leads to a new file, and the opening is repeated just once. If the old file
    // could not be moved, the second attempt meets it again and the pause below applies.
    if (!opened.db && opened.damaged) {
        SetAside(opened.error);
        opened = OpenChecked(file_);
    }
    db_ = opened.db;
    if (db_) {
        checkpointer_ = std::make_unique<engine::WalCheckpointer>(db_, file_);
        unavailable_ = false;
    } else if (!unavailable_) {
        // Busy or full for now: the book stays as it is and is opened again on its next use.
        unavailable_ = true;
        engine::Log::Warning("records", "cannot use ", file_.string(), " now (", opened.error,
                             "); it is left as it is and tried again later");
    }
    if (!db_) retryAt_ = std::chrono::steady_clock::now() + kRetryPause;
    return db_;
}

// The book is renamed first; if that fails, its journals stay beside it and nothing is reported to
// the player as kept.
void LocalRecords::SetAside(const std::string& error) {
    const std::filesystem::path copy = engine::DatedNameBeside(file_, "damaged");
    std::error_code ec;
    std::filesystem::rename(file_, copy, ec);
    if (ec) {
        engine::Log::Error("records", file_.string(), " is damaged (", error, ") and could not be set aside: ",
                           ec.message());
        return;
    }
    // The journals belong to the old book: the write-ahead log may hold its latest writes, and
    // must not lie beside a new file of the same name. They take the copy's name so that SQLite
    // can still match them to it.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file_.string() + journal;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, copy.string() + journal, ec);
    }
    engine::Log::Warning("records", file_.string(), " is damaged (", error, "); it was kept as ", copy.string(),
                         " and the records start afresh");
    NativeSide::Active().ShowAlert("Records", "Your leaderboards and achievements on this computer could not be "
                                              "read, so they start afresh. The file was kept as " +
                                                  copy.filename().string() + " in the folder " +
                                                  copy.parent_path().string() + ".");
}

// Adds a write unless an equal one waits. For a score that means the same board and value, so 500
// twice is one entry with the first date, while 500 and 700 are two. A new sign-in state replaces
// the waiting one, as only the latest matters.
bool LocalRecords::Queue(Pending write) {
    auto same = [&](const Pending& p) {
        return p.kind == write.kind && (p.kind == Pending::Kind::SignedIn ||
                                        (p.id == write.id && (p.kind == Pending::Kind::Unlock || p.value == write.value)));
    };
    auto it = std::find_if(pending_.begin(), pending_.end(), same);
    if (it == pending_.end()) pending_.push_back(std::move(write));
    else if (write.kind == Pending::Kind::SignedIn) *it = std::move(write);
    // The result is not needed: a write that fails stays queued and still counts as taken.
    Flush();
    return true;
}

bool LocalRecords::Flush() {
    if (pending_.empty()) return true;
    if (std::chrono::steady_clock::now() < retryAt_) return false;
    sqlite3* db = Db();
    if (!db) return false;
    // IMMEDIATE asks for the write lock at once, so another program's hold shows here, before any
    // row is written.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (size_t i = 0; rc == SQLITE_OK && i < pending_.size(); ++i) {
        const Pending& p = pending_[i];
        Statement st(db, p.kind == Pending::Kind::Score    ? "INSERT OR IGNORE INTO scores VALUES (?, ?, ?)"
                         : p.kind == Pending::Kind::Unlock ? "INSERT OR IGNORE INTO achievements VALUES (?, ?)"
                                                           : "INSERT OR REPLACE INTO settings VALUES ('signedIn', ?)");
        if (!st) {
            rc = sqlite3_errcode(db);
            break;
        }
        if (p.kind == Pending::Kind::Score) {
            sqlite3_bind_text(st.s, 1, p.id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st.s, 2, p.value);
            sqlite3_bind_text(st.s, 3, p.date.c_str(), -1, SQLITE_TRANSIENT);
        } else if (p.kind == Pending::Kind::Unlock) {
            sqlite3_bind_text(st.s, 1, p.id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st.s, 2, p.date.c_str(), -1, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st.s, 1, p.value);
        }
        // An insert returns no rows, so DONE is its only success; the first failure ends the loop.
        rc = sqlite3_step(st.s) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // The queue is emptied only once the commit has succeeded. Until then all of it stays in
    // memory, and the next attempt starts from its first entry.
    if (rc == SQLITE_OK) {
        pending_.clear();
        held_ = false;
        return true;
    }
    // Undoes the rows already inserted. If BEGIN itself failed there is no transaction, and the
    // error from this is ignored; `rc` still holds the original cause for the log.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Busy, or a full disk: the writes wait, however long, and are tried again after a pause.
    if (!held_)
        engine::Log::Warning("records", "cannot write ", file_.string(), " now (", sqlite3_errstr(rc),
                             "); the records wait in memory and are written later");
    held_ = true;
    retryAt_ = std::chrono::steady_clock::now() + kRetryPause;
    return false;
}

bool LocalRecords::PostScore(const std::string& leaderboardId, int64_t value) {
    // The time is taken now, so a score that waits in memory keeps the moment it was posted.
    return Queue({Pending::Kind::Score, leaderboardId, value, Now("%Y-%m-%d %H:%M")});
}

bool LocalRecords::Unlock(const std::string& achievementId) {
    return Queue({Pending::Kind::Unlock, achievementId, 0, Now("%Y-%m-%d %H:%M")});
}

bool LocalRecords::SetSignedIn(bool signedIn) { return Queue({Pending::Kind::SignedIn, {}, signedIn ? 1 : 0, {}}); }

std::optional<int64_t> LocalRecords::Best(const std::string& leaderboardId) {
    std::vector<Entry> top = Top(leaderboardId, 1);
    if (top.empty()) return std::nullopt;
    return top.front().value;
}

// Stored rows and waiting scores are merged, sorted and cut again. With `count` 2, stored 900 and
// 700 and a waiting 800, the list becomes 900, 800, 700 and is cut to 900, 800.
std::vector<LocalRecords::Entry> LocalRecords::Top(const std::string& leaderboardId, int count) {
    Flush();
    std::vector<Entry> out;
    Statement st(Db(), "SELECT value, posted FROM scores WHERE leaderboard = ? ORDER BY value DESC LIMIT ?");
    if (st) {
        sqlite3_bind_text(st.s, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st.s, 2, count);
        while (sqlite3_step(st.s) == SQLITE_ROW) out.push_back({sqlite3_column_int64(st.s, 0), Text(st.s, 1)});
    }
    for (const Pending& p : pending_)
        if (p.kind == Pending::Kind::Score && p.id == leaderboardId &&
            std::none_of(out.begin(), out.end(), [&](const Entry& e) { return e.value == p.value; }))
            out.push_back({p.value, p.date});
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    // SQLite reads a negative LIMIT as no limit, so the clamp here is what makes a negative
    // `count` give an empty list.
    if (out.size() > static_cast<size_t>(std::max(count, 0))) out.resize(static_cast<size_t>(std::max(count, 0)));
    return out;
}

std::map<std::string, std::string> LocalRecords::Unlocked() {
    Flush();
    std::map<std::string, std::string> out;
    Statement st(Db(), "SELECT id, unlocked FROM achievements");
    if (st)
        while (sqlite3_step(st.s) == SQLITE_ROW) out[Text(st.s, 0)] = Text(st.s, 1);
    // emplace leaves an existing entry alone, so the stored, earlier unlock time wins over a
    // waiting one.
    for (const Pending& p : pending_)
        if (p.kind == Pending::Kind::Unlock) out.emplace(p.id, p.date);
    return out;
}

bool LocalRecords::SignedIn() {
    Flush();
    // A waiting sign-in state is newer than the stored one, so it decides. With neither, the
    // player counts as signed out.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->kind == Pending::Kind::SignedIn) return it->value != 0;
    Statement st(Db(), "SELECT value FROM settings WHERE key = 'signedIn'");
    return st && sqlite3_step(st.s) == SQLITE_ROW && sqlite3_column_int(st.s, 0) != 0;
}

}  // namespace platform
