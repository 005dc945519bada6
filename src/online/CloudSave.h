#pragma once
#include <string>

namespace pellark {

// The merge of the cloud save with the local one. The record with more games played wins, the whole
// record going with it; a tie goes to the cloud copy, unless the local record is ahead of it (as many
// of everything and more of something: tickets from a video, say), which then stays and is pushed.
class CloudSave {
public:
    enum class Outcome {
        Ignored,    // empty, or not a save of this game: nothing local changed
        KeptLocal,  // the local record is newer; it was pushed to the slot
        TookCloud,  // the cloud text is now the save file and the save record
    };
    static Outcome Merge(const std::string& cloudText);
};

}  // namespace pellark
