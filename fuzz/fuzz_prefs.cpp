// The preference store is a file the player can open and edit. This writes arbitrary rows straight into
// it (any key, any stated type, any stored value: integers of any size, doubles including infinities,
// text, blobs, nulls) and reads them back through the game's accessors, plain and guarded.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "persist/PlayerPrefsManager.h"

namespace {

// Keeps two connections to one database file: SQL goes in through the raw one, and the reads go
// through the game's accessors on the other. Each input empties the table, writes up to eight
// rows, then reads back every key it used. The store is opened on the first input and stays open
// for later ones. A failed check aborts the process, which the fuzzer reports as a crash.
void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_prefs: %s\n", what);
        std::abort();
    }
}

struct Store {
    std::filesystem::path file;
    sqlite3* raw = nullptr;
    Store() {
        // The process id keeps fuzzers running side by side out of each other's file.
        file = std::filesystem::temp_directory_path() / ("pellark-fuzz-prefs-" + std::to_string(getpid()) + ".sqlite");
        std::filesystem::remove(file);
        engine::Log::SetSink([](const engine::LogRecord&) {});
        Require(engine::Prefs::Open(file), "the store does not open");
        Require(sqlite3_open(file.c_str(), &raw) == SQLITE_OK, "no second connection");
        // Waits up to two seconds for a lock the other connection holds, instead of failing at
        // once.
        sqlite3_busy_timeout(raw, 2000);
    }
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Store& s = store();
    FuzzedDataProvider in(data, size);
    // Leftover rows would make a result depend on earlier inputs, and a crash could not be
    // replayed from its input alone.
    sqlite3_exec(s.raw, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    std::vector<std::string> keys{"Sensitivity", "TiltDisabled", "BallTexture", "Tickets"};
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(s.raw, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", -1, &put, nullptr);
    int rows = in.ConsumeIntegralInRange(0, 8);
    for (int r = 0; r < rows && in.remaining_bytes() > 0; ++r) {
        std::string key = in.ConsumeBool() ? keys[in.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)]
                                           : in.ConsumeRandomLengthString(24);
        // "Tickets" becomes "TicketsXYZ", which joins the pool and can be drawn again by a later
        // row.
        if (in.ConsumeBool()) key += "XYZ";
        keys.push_back(key);
        sqlite3_reset(put);
        sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Drawn apart from the value below, so the stated type and the stored value may disagree.
        sqlite3_bind_int(put, 2, in.ConsumeIntegralInRange(0, 4));
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0: sqlite3_bind_int64(put, 3, in.ConsumeIntegral<int64_t>()); break;
            case 1: sqlite3_bind_double(put, 3, in.ConsumeFloatingPoint<double>()); break;
            case 2: {
                std::string text = in.ConsumeRandomLengthString(64);
                // SQLite must copy the bytes, since text is gone before the step that uses them.
                sqlite3_bind_text(put, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                std::vector<uint8_t> blob = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange(0, 32));
                sqlite3_bind_blob(put, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_null(put, 3); break;
        }
        sqlite3_step(put);
    }
    sqlite3_finalize(put);

    for (const std::string& key : keys) {
        (void)engine::Prefs::GetInt(key, 7);
        float f = engine::Prefs::GetFloat(key, 0.5f);
        // A stored 1e300 fits a double but not a float, so this also covers the narrowing.
        Require(std::isfinite(f), "a preference float that is not a number");
        (void)engine::Prefs::GetString(key, "x");
        (void)engine::Prefs::HasKey(key);
        (void)pellark::PlayerPrefsManager::GetSafeInt(key);
        (void)pellark::PlayerPrefsManager::GetSafeString(key);
    }
    return 0;
}
