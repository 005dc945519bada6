/*
 * Brings the record up to the key-value cloud's totals, writes the save file and then requests the
 * copy to the slot.
 */
#include "online/SaveCommit.h"

#include <algorithm>

#include "online/GooglePlay.h"
#include "online/ICloud.h"
#include "persist/SaveLoadManager.h"

namespace pellark {

bool SaveCommit::Commit(const CloudKeys& keys) {
    SaveLoadManager* save = SaveLoadManager::instance();
    // Without a manager there is no record, so the cloud copy is skipped too.
    if (!save) return false;
    StatVO& stats = save->gameData.stats;
    // Taking the larger figure means a key that reads 0 changes nothing: 12 against 0 stays 12.
    stats.gamesplayed = std::max(stats.gamesplayed, ICloud::GetValue(keys.gamesPlayed));
    stats.highscore = std::max(stats.highscore, ICloud::GetValue(keys.highScore));
    bool written = save->SaveData("").has_value();
    CopyToCloud();
    return written;
}

void SaveCommit::CopyToCloud() { GooglePlay::SaveToCloud(); }

}  // namespace pellark
