#include "engine/prefs/WalCheckpointer.h"

#include <sqlite3.h>

// The browser's form: a page has no threads to fold on, and its store is in memory until the page
// copies it to the browser's storage, so a fold costs the frame no disk wait: the game's own
// connection folds the journal as soon as it is due.
namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    sqlite3_wal_hook(db_, &WalCheckpointer::OnCommit, this);
}

WalCheckpointer::~WalCheckpointer() { sqlite3_wal_hook(db_, nullptr, nullptr); }

int WalCheckpointer::OnCommit(void*, sqlite3* db, const char* schema, int pages) {
    if (pages >= kPages) sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

}  // namespace engine
