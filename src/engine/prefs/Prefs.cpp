#include "engine/prefs/Prefs.h"

#include "engine/core/DatedName.h"
#include "engine/core/Log.h"
#include "engine/prefs/WalCheckpointer.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <variant>
#include <vector>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
sqlite3* g_db = nullptr;
std::unique_ptr<WalCheckpointer> g_checkpointer;

// Another program holding the store (the sqlite3 shell in a transaction, a backup) must not stall
// the frame: a write waits a moment, then stays queued here, is read from here, and is tried again
// with the next write after a pause, and once more with a longer wait when the store is closed.
constexpr int kBusyWaitMs = 2;
constexpr int kClosingWaitMs = 1000;
constexpr std::chrono::milliseconds kRetryPause{250};

struct Pending {
    enum class Kind { Set, Delete, DeleteAll } kind = Kind::Set;
    std::string key;
    int type = 0;
    std::variant<int, double, std::string> value;
};
std::vector<Pending> g_pending;
std::chrono::steady_clock::time_point g_retryAt;

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error("prefs", err ? err : "error");
        // SQLite allocated the message, so it is released with sqlite3_free, which accepts null.
        sqlite3_free(err);
        return false;
    }
    return true;
}

// `code`, when given, says why the store could not be opened.
sqlite3* OpenDb(const char* name, int* code = nullptr) {
    sqlite3* db = nullptr;
    if (sqlite3_open(name, &db) != SQLITE_OK) {
        if (code) *code = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
        sqlite3_close(db);
        return nullptr;
    }
    // Opening waits longer: it happens once, before the first frame.
    sqlite3_busy_timeout(db, 2000);
    // WAL with synchronous=NORMAL: a committed write survives the process being killed; only a power
    // loss can cost the last writes, which is the trade a slider dragged every frame needs.
    // The journal is kept small (WalCheckpointer folds it back): on a nearly full disk it leaves the
    // save its room.
    if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=65536;") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)")) {
        if (code) *code = sqlite3_extended_errcode(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyWaitMs);
    return db;
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// Another program's hold, or a full disk: the writes wait and are tried again.
bool Passing(int code) {
    int c = code & 0xff;
    return c == SQLITE_BUSY || c == SQLITE_LOCKED || c == SQLITE_FULL || c == SQLITE_IOERR;
}

int Apply(sqlite3* db, const Pending& p) {
    if (p.kind == Pending::Kind::DeleteAll) return sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    Statement st;
    const char* sql = p.kind == Pending::Kind::Delete ? "DELETE FROM prefs WHERE key = ?"
                                                      : "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)";
    int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(st.s, 1, p.key.data(), static_cast<int>(p.key.size()), SQLITE_TRANSIENT);
    if (p.kind == Pending::Kind::Set) {
        sqlite3_bind_int(st.s, 2, p.type);
        if (const int* i = std::get_if<int>(&p.value)) sqlite3_bind_int(st.s, 3, *i);
        else if (const double* f = std::get_if<double>(&p.value)) sqlite3_bind_double(st.s, 3, *f);
        else {
            const std::string& text = std::get<std::string>(p.value);
            sqlite3_bind_text(st.s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    rc = sqlite3_step(st.s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Queues a write, in place of an earlier one of the same key: a slider dragged while the store is held
// keeps one entry, not one a frame.
void Enqueue(Pending p) {
    std::erase_if(g_pending, [&](const Pending& q) { return q.kind != Pending::Kind::DeleteAll && q.key == p.key; });
    g_pending.push_back(std::move(p));
}

// Writes what is queued, all or nothing; false when the store is still held.
bool Flush(sqlite3* db) {
    if (g_pending.empty()) return true;
    if (std::chrono::steady_clock::now() < g_retryAt) return false;
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (size_t i = 0; rc == SQLITE_OK && i < g_pending.size(); ++i) rc = Apply(db, g_pending[i]);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        g_pending.clear();
        g_retryAt = {};
        return true;
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!Passing(rc)) {
        Log::Error("prefs", sqlite3_errstr(rc), "; ", g_pending.size(), " preference writes are dropped");
        g_pending.clear();
        return true;
    }
    if (g_retryAt == std::chrono::steady_clock::time_point())
        Log::Warning("prefs", "the preferences cannot be written now (", sqlite3_errstr(rc),
                     "; another program may hold them); writes wait in memory and are tried again");
    g_retryAt = std::chrono::steady_clock::now() + kRetryPause;
    return false;
}

// The queued entry for `key` that a read sees, if any.
const Pending* Queued(std::string_view key) {
    for (auto it = g_pending.rbegin(); it != g_pending.rend(); ++it)
        if (it->kind == Pending::Kind::DeleteAll || it->key == key) return &*it;
    return nullptr;
}
}  // namespace

bool Prefs::Open(const std::filesystem::path& file) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The store is the player's alone. SQLite gives its journal files the mode of the database file, so
    // making that one private (new, or left readable by an older build) covers them too.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path side = file.string() + journal;
        if (std::filesystem::exists(side, ec)) std::filesystem::permissions(side, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    }
    int code = SQLITE_OK;
    g_db = OpenDb(file.string().c_str(), &code);
    // A file that is not a store, or a damaged one, is kept aside once and the preferences begin
    // afresh, rather than every start failing on it again.
    if (!g_db && ((code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT)) {
        const std::filesystem::path copy = DatedNameBeside(file, "damaged");
        if (std::filesystem::rename(file, copy, ec); !ec) {
            for (const char* journal : {"-wal", "-shm"})
                if (std::filesystem::exists(file.string() + journal, ec))
                    std::filesystem::rename(file.string() + journal, copy.string() + journal, ec);
            Log::Warning("prefs", file.string(), " is not a readable preferences store (", sqlite3_errstr(code),
                         "); it was kept as ", copy.string(), " and the preferences start afresh");
            g_db = OpenDb(file.string().c_str());
        }
    }
    if (g_db) g_checkpointer = std::make_unique<WalCheckpointer>(g_db, file);
    return g_db != nullptr;
}

void Prefs::Close() {
    if (g_db && !g_pending.empty()) {
        g_retryAt = {};
        sqlite3_busy_timeout(g_db, kClosingWaitMs);
        if (!Flush(g_db))
            Log::Error("prefs", g_pending.size(), " preference writes are lost: the store was still held by another program");
    }
    g_pending.clear();
    g_retryAt = {};
    g_checkpointer.reset();
    if (g_db) sqlite3_close(g_db);
    g_db = nullptr;
}

// Can still return null if even the in-memory store fails to open, which is why callers test the
// result.
sqlite3* Prefs::Db() {
    if (!g_db) g_db = OpenDb(":memory:");
    return g_db;
}

void Prefs::Put(std::string_view key, Type type, const void* value, int size) {
    sqlite3* db = Db();
    if (!db) return;
    Pending p{Pending::Kind::Set, std::string(key), static_cast<int>(type), 0};
    switch (type) {
        case Type::Int: p.value = *static_cast<const int*>(value); break;
        case Type::Float: p.value = static_cast<double>(*static_cast<const float*>(value)); break;
        case Type::String: p.value = std::string(static_cast<const char*>(value), static_cast<size_t>(size)); break;
    }
    Enqueue(std::move(p));
    Flush(db);
}

bool Prefs::Get(std::string_view key, Type type, sqlite3_stmt** row) {
    sqlite3* db = Db();
    if (!db) return false;
    if (const Pending* p = Queued(key)) {
        if (p->kind != Pending::Kind::Set || p->type != static_cast<int>(type)) return false;
        // The queued value, read back through SQLite as a stored one would be.
        if (sqlite3_prepare_v2(db, "SELECT ?", -1, row, nullptr) != SQLITE_OK) return false;
        if (const int* i = std::get_if<int>(&p->value)) sqlite3_bind_int(*row, 1, *i);
        else if (const double* f = std::get_if<double>(&p->value)) sqlite3_bind_double(*row, 1, *f);
        else {
            const std::string& text = std::get<std::string>(p->value);
            sqlite3_bind_text(*row, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        return sqlite3_step(*row) == SQLITE_ROW;
    }
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ? AND type = ?", -1, row, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(*row, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(*row, 2, static_cast<int>(type));
    return sqlite3_step(*row) == SQLITE_ROW;
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, Type::Int, &value, 0); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, Type::Float, &value, 0); }
void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, Type::String, value.data(), static_cast<int>(value.size()));
}

// The store is a file the player can edit: a number too large for its type reads as the nearest one
// that fits, and one that is not finite as the default.
int Prefs::GetInt(std::string_view key, int defaultValue) {
    Statement st;
    if (!Get(key, Type::Int, &st.s)) return defaultValue;
    sqlite3_int64 v = sqlite3_column_int64(st.s, 0);
    // Clamped while still 64 bits wide: a stored 3000000000 reads as 2147483647, where a plain
    // cast would wrap.
    return static_cast<int>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    Statement st;
    if (!Get(key, Type::Float, &st.s)) return defaultValue;
    double v = sqlite3_column_double(st.s, 0);
    // Tested before the clamp, which would turn an infinity into the largest float.
    if (!std::isfinite(v)) return defaultValue;
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    Statement st;
    if (!Get(key, Type::String, &st.s)) return std::string(defaultValue);
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
    // The bytes belong to the statement, so they are copied before st finalizes it. A NULL value,
    // which is also what binding a null data pointer stores, reads as an empty string and not as
    // the default.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st.s, 0))) : std::string();
}

bool Prefs::HasKey(std::string_view key) {
    sqlite3* db = Db();
    if (!db) return false;
    if (const Pending* p = Queued(key)) return p->kind == Pending::Kind::Set;
    Statement st;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?", -1, &st.s, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(st.s) == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) {
    sqlite3* db = Db();
    if (!db) return;
    Enqueue({Pending::Kind::Delete, std::string(key), 0, 0});
    Flush(db);
}

void Prefs::DeleteAll() {
    sqlite3* db = Db();
    if (!db) return;
    g_pending.clear();
    g_pending.push_back({Pending::Kind::DeleteAll, {}, 0, 0});
    Flush(db);
}

}  // namespace engine
