#include "platform/LocalRecords.h"

#include <sqlite3.h>

#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/NativeSide.h"

namespace platform {
namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, value INTEGER NOT NULL, posted TEXT NOT NULL,"
    " PRIMARY KEY (leaderboard, value));"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, unlocked TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
constexpr const char* kNow = "strftime('%Y-%m-%d %H:%M', 'now', 'localtime')";

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const std::string& sql) {
        if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) s = nullptr;
    }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

std::string Text(sqlite3_stmt* s, int col) {
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// Only what SQLite calls damage is damage; a busy file or a full disk passes.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

struct OpenResult {
    sqlite3* db = nullptr;
    bool damaged = false;
    std::string error;
};

OpenResult OpenChecked(const std::filesystem::path& file) {
    OpenResult r;
    sqlite3* db = nullptr;
    auto fail = [&](int code, std::string error) {
        r.damaged = IsDamage(code);
        r.error = std::move(error);
        sqlite3_close(db);
        return r;
    };
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK)
        return fail(db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN, db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_busy_timeout(db, 2000);
    // The journal is folded back every few pages and cut down after that, so on a nearly full disk it
    // never holds the room the save needs.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=16;"
                         " PRAGMA journal_size_limit=65536;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    const bool sound = code == SQLITE_ROW && Text(check, 0) == "ok";
    sqlite3_finalize(check);
    if (code == SQLITE_ROW && !sound) return fail(SQLITE_CORRUPT, "the integrity check failed");
    if (!sound) return fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    r.db = db;
    return r;
}

// "records-damaged-YYYYMMDD-HHMMSS.sqlite" beside `file`, with "-2", "-3", … when taken: an earlier copy
// is never written over.
std::filesystem::path DamagedName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
    const std::string base = (file.parent_path() / file.stem()).string() + "-damaged-" + date;
    const std::string ext = file.extension().string();
    std::filesystem::path name = base + ext;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name.string() + "-wal", ec); ++n)
        name = base + "-" + std::to_string(n) + ext;
    return name;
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
    if (db_) return db_;
    if (file_.empty()) file_ = file();
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    OpenResult opened = OpenChecked(file_);
    if (!opened.db && opened.damaged) {
        SetAside(opened.error);
        opened = OpenChecked(file_);
    }
    db_ = opened.db;
    if (db_) {
        unavailable_ = false;
    } else if (!unavailable_) {
        // Busy or full for now: the book stays as it is and is opened again on its next use.
        unavailable_ = true;
        engine::Log::Warning("records", "cannot use ", file_.string(), " now (", opened.error,
                             "); it is left as it is and tried again later");
    }
    return db_;
}

void LocalRecords::SetAside(const std::string& error) {
    const std::filesystem::path copy = DamagedName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, copy, ec);
    if (ec) {
        engine::Log::Error("records", file_.string(), " is damaged (", error, ") and could not be set aside: ",
                           ec.message());
        return;
    }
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

bool LocalRecords::Exec(const char* sql) {
    sqlite3* db = Db();
    char* err = nullptr;
    if (db && sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    engine::Log::Warning("records", "cannot write ", file_.string(), ": ", err ? err : "no database");
    sqlite3_free(err);
    return false;
}

bool LocalRecords::Failed() {
    engine::Log::Warning("records", "cannot write ", file_.string(), ": ", db_ ? sqlite3_errmsg(db_) : "no database");
    return false;
}

bool LocalRecords::PostScore(const std::string& leaderboardId, int64_t value) {
    Statement st(Db(), std::string("INSERT OR IGNORE INTO scores VALUES (?, ?, ") + kNow + ")");
    if (!st) return Failed();
    sqlite3_bind_text(st.s, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 2, value);
    return sqlite3_step(st.s) == SQLITE_DONE || Failed();
}

bool LocalRecords::Unlock(const std::string& achievementId) {
    Statement st(Db(), std::string("INSERT OR IGNORE INTO achievements VALUES (?, ") + kNow + ")");
    if (!st) return Failed();
    sqlite3_bind_text(st.s, 1, achievementId.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(st.s) == SQLITE_DONE || Failed();
}

bool LocalRecords::SetSignedIn(bool signedIn) {
    return Exec(signedIn ? "INSERT OR REPLACE INTO settings VALUES ('signedIn', 1)"
                         : "INSERT OR REPLACE INTO settings VALUES ('signedIn', 0)");
}

std::optional<int64_t> LocalRecords::Best(const std::string& leaderboardId) {
    std::vector<Entry> top = Top(leaderboardId, 1);
    if (top.empty()) return std::nullopt;
    return top.front().value;
}

std::vector<LocalRecords::Entry> LocalRecords::Top(const std::string& leaderboardId, int count) {
    std::vector<Entry> out;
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
    return st && sqlite3_step(st.s) == SQLITE_ROW && sqlite3_column_int(st.s, 0) != 0;
}

}  // namespace platform
