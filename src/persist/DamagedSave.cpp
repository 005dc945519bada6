/*
 * Keeps save data that could not be used, or that is being replaced, under a dated name, and tells
 * the player where it went. The keeping methods return the path of what they kept, or none after
 * logging the failure; they show no alert themselves. The caller passes that path on to the
 * matching Tell method, and must check it first, because without a kept file there is nothing to
 * name.
 */
#include "persist/DamagedSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DatedName.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "persist/SaveFile.h"
#include "platform/NativeSide.h"

namespace pellark {
namespace {
constexpr const char* kTitle = "Saved progress";
// A path does not wrap, so a dialog names the file and its folder apart.
std::string Where(const std::filesystem::path& file) {
    // For /data/save.txt this gives "save.txt in the folder /data".
    return file.filename().string() + " in the folder " + file.parent_path().string();
}

}  // namespace

std::filesystem::path DamagedSave::FreeName(const std::filesystem::path& folder, std::string_view stem,
                                            std::string_view extension, std::string_view why) {
    // `why` moves ahead of the extension in this call. The name must not be one in use, because
    // the rename in MoveAside would silently replace a file that already has it.
    return engine::DatedName(folder, stem, why, extension);
}

std::optional<std::filesystem::path> DamagedSave::MoveAside(const std::filesystem::path& file,
                                                            std::string_view reason) {
    std::filesystem::path copy =
        FreeName(file.parent_path(), file.stem().string(), file.extension().string());
    // The new name lies in the same folder, so the file is moved without its bytes being
    // rewritten, and after success nothing is left under the old name. After a failure the
    // original is still there and nothing here guards it: the caller has to see the empty result
    // and refrain from writing.
    if (::rename(file.c_str(), copy.c_str()) != 0) {
        engine::Log::Error("save", "the save file ", file.string(), " ", reason, " and could not be set aside (",
                           std::strerror(errno), "); it is left as it is and will not be written over");
        return std::nullopt;
    }
    engine::Log::Warning("save", "the save file ", file.string(), " ", reason, "; it was kept as ", copy.string(),
                         " and the game starts from the default values");
    return copy;
}

std::optional<std::filesystem::path> DamagedSave::CopyAside(const std::filesystem::path& file,
                                                            std::string_view reason) {
    // Reading and writing anew leaves the original in place, unlike MoveAside. If the read fails,
    // the test below stops before ReplaceFile, so no copy is started.
    std::optional<std::string> bytes = engine::Resources::ReadFile(file);
    std::filesystem::path copy =
        FreeName(file.parent_path(), file.stem().string(), file.extension().string());
    if (!bytes || !SaveFile::ReplaceFile(copy, *bytes)) {
        engine::Log::Error("save", "the save file ", file.string(), " ", reason,
                           " and no copy of it could be kept; it will not be written over");
        return std::nullopt;
    }
    engine::Log::Warning("save", "the save file ", file.string(), " ", reason, "; the file as it was is kept as ",
                         copy.string());
    return copy;
}

std::optional<std::filesystem::path> DamagedSave::KeepText(std::string_view text, std::string_view origin,
                                                           std::string_view reason) {
    // `origin` becomes the stem of the file name as well as part of the messages, so it must not
    // contain a slash. The text is stored just as received, with nothing put in front.
    std::filesystem::path copy = FreeName(engine::Application::persistentDataPath(), origin, ".txt");
    if (!SaveFile::ReplaceFile(copy, text)) {
        engine::Log::Error("save", "saved progress from the ", origin, " ", reason,
                           " and could not be kept; it was dropped");
        return std::nullopt;
    }
    engine::Log::Warning("save", "saved progress from the ", origin, " ", reason, "; it was dropped and kept as ",
                         copy.string());
    return copy;
}

std::optional<std::filesystem::path> DamagedSave::KeepReplaced(std::string_view encrypted) {
    // Only the parts of this path are used, to name the copy; the file itself is not read, as the
    // content comes from `encrypted`.
    const std::filesystem::path file = SaveFile::WriteFolder() / SaveFile::FILE_NAME;
    std::filesystem::path copy =
        FreeName(file.parent_path(), file.stem().string(), file.extension().string(), "replaced");
    // The byte order mark is added here, so `encrypted` must come without one or the copy would
    // begin with two.
    std::string bytes = std::string(SaveFile::BYTE_ORDER_MARK) + std::string(encrypted);
    if (!SaveFile::ReplaceFile(copy, bytes)) {
        engine::Log::Error("save", "the record here could not be kept aside before the cloud copy replaced it");
        return std::nullopt;
    }
    engine::Log::Warning("save", "the cloud copy has more games played and replaces the record here, which is "
                                 "ahead of it in something; that record is kept as ", copy.string());
    return copy;
}

void DamagedSave::TellUnreadable(const std::filesystem::path& copy) {
    platform::NativeSide::Active().ShowAlert(
        kTitle, "Your saved progress could not be read, so the game starts afresh. The file was kept as " +
                    Where(copy) + ".");
}

// `origin` is placed after "from the", so it has to read as a noun without its own article.
void DamagedSave::TellDropped(std::string_view origin, const std::filesystem::path& copy) {
    platform::NativeSide::Active().ShowAlert(kTitle, "Saved progress from the " + std::string(origin) +
                                                         " could not be read; your progress here is unchanged. "
                                                         "It was kept as " + Where(copy) + ".");
}

// `replaced` must still hold the old figures when this runs. It is a reference, so passing the
// live record after the cloud copy has gone into it would show the player the new totals as the
// lost ones.
void DamagedSave::TellReplaced(const std::filesystem::path& copy, const StatVO& replaced) {
    platform::NativeSide::Active().ShowAlert(
        kTitle, "Saved progress with more games played came from the cloud and replaced yours here. Your record (" +
                    std::to_string(replaced.gamesplayed) + " games, " + std::to_string(replaced.tickets) +
                    " tickets, high score " + std::to_string(replaced.highscore) + ") was kept as " + Where(copy) +
                    ".");
}

// `file` is the path the write was meant for, not a kept copy as in the other alerts. The text
// promises another attempt after every game, so it has to change if saving ever happens less
// often.
void DamagedSave::TellNotSaved(const std::filesystem::path& file) {
    platform::NativeSide::Active().ShowAlert(
        kTitle, "Your progress could not be saved as " + Where(file) +
                    ". It is kept while the game runs, and saving is tried again after every game.");
}

}  // namespace pellark
