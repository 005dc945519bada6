#include "engine/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    thread_ = std::thread([this] { Run(); });
    sqlite3_wal_hook(db_, &WalCheckpointer::OnCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int WalCheckpointer::OnCommit(void* self, sqlite3* db, const char* schema, int pages) {
    if (pages < kPages) return SQLITE_OK;
    if (pages >= kMostPages) {
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    auto* me = static_cast<WalCheckpointer*>(self);
    {
        std::lock_guard<std::mutex> lock(me->mutex_);
        me->due_ = true;
    }
    me->wake_.notify_one();
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    sqlite3* own = nullptr;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return due_ || stop_; });
            if (stop_) break;
            due_ = false;
        }
        // A connection folds a journal only once it has read the store and so knows it is journalled.
        if (!own && (sqlite3_open_v2(file_.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                     sqlite3_exec(own, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            sqlite3_close(own);
            own = nullptr;
            continue;
        }
        // Passive: it never waits for, nor holds up, the game's own writes. The next write after a
        // whole fold starts the journal over and cuts it to its size limit.
        sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    sqlite3_close(own);
}

}  // namespace engine
