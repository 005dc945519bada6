#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
sqlite3* g_db = nullptr;

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error("prefs", err ? err : "error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

sqlite3* OpenDb(const char* name) {
    sqlite3* db = nullptr;
    if (sqlite3_open(name, &db) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // WAL with synchronous=NORMAL: a committed write survives the process being killed; only a power
    // loss can cost the last writes, which is the trade a slider dragged every frame needs.
    // A small journal, folded back every few pages: on a nearly full disk it leaves the save its room.
    if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=16; "
                  "PRAGMA journal_size_limit=65536;") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)")) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};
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
    g_db = OpenDb(file.string().c_str());
    return g_db != nullptr;
}

void Prefs::Close() {
    if (g_db) sqlite3_close(g_db);
    g_db = nullptr;
}

sqlite3* Prefs::Db() {
    if (!g_db) g_db = OpenDb(":memory:");
    return g_db;
}

void Prefs::Put(std::string_view key, Type type, const void* value, int size) {
    sqlite3* db = Db();
    if (!db) return;
    Statement st;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", -1, &st.s,
                           nullptr) != SQLITE_OK)
        return;
    sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st.s, 2, static_cast<int>(type));
    switch (type) {
        case Type::Int: sqlite3_bind_int(st.s, 3, *static_cast<const int*>(value)); break;
        case Type::Float: sqlite3_bind_double(st.s, 3, *static_cast<const float*>(value)); break;
        case Type::String: sqlite3_bind_text(st.s, 3, static_cast<const char*>(value), size, SQLITE_TRANSIENT); break;
    }
    if (sqlite3_step(st.s) != SQLITE_DONE) Log::Error("prefs", sqlite3_errmsg(db));
}

bool Prefs::Get(std::string_view key, Type type, sqlite3_stmt** row) {
    sqlite3* db = Db();
    if (!db) return false;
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
    return static_cast<int>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    Statement st;
    if (!Get(key, Type::Float, &st.s)) return defaultValue;
    double v = sqlite3_column_double(st.s, 0);
    if (!std::isfinite(v)) return defaultValue;
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -kMax, kMax));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    Statement st;
    if (!Get(key, Type::String, &st.s)) return std::string(defaultValue);
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st.s, 0))) : std::string();
}

bool Prefs::HasKey(std::string_view key) {
    sqlite3* db = Db();
    if (!db) return false;
    Statement st;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?", -1, &st.s, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(st.s) == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) {
    sqlite3* db = Db();
    if (!db) return;
    Statement st;
    if (sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &st.s, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(st.s);
}

void Prefs::DeleteAll() {
    if (sqlite3* db = Db()) Exec(db, "DELETE FROM prefs");
}

}  // namespace engine
