#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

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

    // Tells the player, in the game's own dialog, that saved progress could not be read and where the
    // copy is.
    static void TellUnreadable(const std::filesystem::path& copy);
    // Tells the player that saved progress from `origin` could not be read and was dropped, their own
    // progress being unchanged.
    static void TellDropped(std::string_view origin, const std::filesystem::path& copy);
    // Tells the player that progress could not be saved (a full disk, a folder that cannot be written).
    static void TellNotSaved(const std::filesystem::path& file);

    // "<stem>-damaged-<date><ext>" in `folder`, free at the moment of the call.
    static std::filesystem::path FreeName(const std::filesystem::path& folder, std::string_view stem,
                                          std::string_view extension);
};

}  // namespace pellark
