#pragma once
#include <optional>
#include <string>

#include "persist/GameDataVO.h"

namespace pellark {

// The merge of the cloud save with the local one. The record with more games played wins, the whole
// record going with it; a tie goes to the cloud copy, unless the local record is ahead of it (as many
// of everything and more of something: tickets from a video, say), which then stays and is pushed.
// A local record that loses but is ahead in anything is first kept aside under a dated name, and the
// player is told where.
class CloudSave {
public:
    enum class Outcome {
        Ignored,    // empty, or not a save of this game: nothing local changed
        KeptLocal,  // the local record is newer; it was pushed to the slot
        TookCloud,  // the cloud text is now the save file and the save record
    };
    static Outcome Merge(const std::string& cloudText);
    // Whether `cloud` would replace `local` in the merge.
    static bool CloudWins(const GameDataVO& local, const GameDataVO& cloud);
    // Asked before the slot is written: whether what it holds now (written since by another device)
    // would win the merge, and so must be merged rather than written over. Text that is not a save is
    // kept aside, as the merge keeps it, and may be written over.
    static bool HoldsNewer(const std::string& held);

private:
    static std::optional<GameDataVO> Read(const std::string& cloudText, const char*& why);
};

}  // namespace pellark
