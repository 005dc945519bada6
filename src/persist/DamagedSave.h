#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "persist/StatVO.h"

namespace pellark {

// What the player had is never lost to a file the game cannot read: such a file, or a copy of saved
// text that arrived broken (the cloud slot), is kept beside the save file under a dated name, the log
// names the copy, and the player is told where it is.
class DamagedSave {
public:
    // Moves `file` aside in its own folder as "<stem>-damaged-YYYYMMDD-HHMMSS<ext>" (with "-2", "-3", …
    // when that name is taken). The copy's path, or none (logged) when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view reason);
    // Copies `file` aside the same way and leaves it where it is (its record loaded, but not as written).
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view reason);
    // Writes `text` that arrived from `origin` ("cloud") and could not be read to a dated file in the
    // data folder, as "<origin>-damaged-YYYYMMDD-HHMMSS.txt", readable by the player only.
    static std::optional<std::filesystem::path> KeepText(std::string_view text, std::string_view origin,
                                                         std::string_view reason);

    // Keeps the player's own record (encrypted save text), about to be replaced by a winning cloud copy
    // it is ahead of in something, as "data-replaced-YYYYMMDD-HHMMSS.txt" beside the save file: a file
    // that can be put back as the save. The copy's path, or none (logged).
    static std::optional<std::filesystem::path> KeepReplaced(std::string_view encrypted);

    // Tells the player, in the game's own dialog, that saved progress could not be read and where the
    // copy is.
    static void TellUnreadable(const std::filesystem::path& copy);
    // Tells the player that saved progress from `origin` could not be read and was dropped, their own
    // progress being unchanged.
    static void TellDropped(std::string_view origin, const std::filesystem::path& copy);
    // Tells the player that a record with more games played replaced theirs, which is kept as `copy`.
    static void TellReplaced(const std::filesystem::path& copy, const StatVO& replaced);
    // Tells the player that progress could not be saved (a full disk, a folder that cannot be written).
    static void TellNotSaved(const std::filesystem::path& file);

    // "<stem>-<why>-<date><ext>" in `folder`, free at the moment of the call.
    static std::filesystem::path FreeName(const std::filesystem::path& folder, std::string_view stem,
                                          std::string_view extension, std::string_view why = "damaged");
};

}  // namespace pellark
