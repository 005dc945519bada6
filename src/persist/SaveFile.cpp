/*
 * Reads and writes the save file as text behind a UTF-8 byte-order mark, which Read takes off and
 * Write puts on. On Android the two folders can differ: ReadPath falls back to the persistent data
 * folder when the internal one has no save, while Write goes to the internal one, so after a
 * successful write the next read finds the save there.
 */
#include "persist/SaveFile.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/AtomicFile.h"
#include "platform/LocalPlayGamesClient.h"
#include "platform/NativeSide.h"

namespace pellark {
namespace {
constexpr std::string_view BOM = SaveFile::BYTE_ORDER_MARK;
// The cloud slot on this desktop must hold whatever the save file can.
static_assert(SaveFile::MAX_BYTES <= platform::LocalPlayGamesClient::kMaxSlotBytes);

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// The native side's folder, or the persistent data folder when it names none.
std::filesystem::path InternalFilesDir() {
    std::string dir = platform::NativeSide::Active().GetFilesDir();
    return dir.empty() ? engine::Application::persistentDataPath() : std::filesystem::path(dir);
}

}  // namespace

std::filesystem::path SaveFile::ReadPath() {
    if (OnAndroid()) {
        std::filesystem::path internal = InternalFilesDir() / FILE_NAME;
        std::error_code ec;
        // An error while looking counts as not there, so the persistent data folder is used.
        if (std::filesystem::exists(internal, ec)) return internal;
    }
    return engine::Application::persistentDataPath() / FILE_NAME;
}

std::filesystem::path SaveFile::WriteFolder() {
    return OnAndroid() ? InternalFilesDir() : engine::Application::persistentDataPath();
}

std::optional<std::string> SaveFile::Read() {
    std::optional<std::string> text = engine::Resources::ReadFile(ReadPath());
    // Write adds a mark of its own, so one left in here would be doubled when the text is saved
    // again.
    if (text && text->starts_with(BOM)) text->erase(0, BOM.size());
    return text;
}

bool SaveFile::Write(std::string_view text) {
    if (OnAndroid()) {
        std::string external = platform::NativeSide::Active().GetExternalFilesDir();
        std::error_code ec;
        // A failed delete is ignored: ec keeps it from throwing, and the new save is written all
        // the same.
        if (!external.empty()) std::filesystem::remove(std::filesystem::path(external) / FILE_NAME, ec);
    }
    std::string bytes;
    bytes.reserve(BOM.size() + text.size());
    bytes.append(BOM).append(text);
    return ReplaceFile(WriteFolder() / FILE_NAME, bytes);
}

bool SaveFile::ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::string why;
    if (platform::AtomicFile::Replace(file, bytes, &why)) return true;
    engine::Log::Error("save", "cannot write ", file.string(), ": ", why);
    return false;
}

}  // namespace pellark
