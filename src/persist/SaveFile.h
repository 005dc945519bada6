#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pellark {

// The save file "data.txt": which folder it is read from and written to on each platform, and a
// write that a crash at any moment cannot leave half done.
class SaveFile {
public:
    static constexpr const char* FILE_NAME = "data.txt";
    // A save is a few kilobytes; the largest the reader takes, here and from the cloud slot. A record
    // that would be written larger is not written, since it could not be read back.
    static constexpr uintmax_t MAX_BYTES = 1 << 20;
    // Every save file begins with it.
    static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // A write goes through "data.txt.<random>.tmp" beside the file.

    // On Android the internal files folder when the file is there, else the persistent data folder;
    // elsewhere the persistent data folder.
    static std::filesystem::path ReadPath();
    // On Android the internal files folder; elsewhere the persistent data folder.
    static std::filesystem::path WriteFolder();

    // The whole file as text, without a leading byte-order mark; none when it is missing or unreadable.
    static std::optional<std::string> Read();
    // Replaces the file with a byte-order mark and `text`. On Android an older copy in the external
    // files folder is deleted first. False when the text is not safely on disk.
    static bool Write(std::string_view text);

    // Writes `bytes` to a temporary file of its own beside `file` (mode 0600), flushes it to disk,
    // renames it over `file` and flushes the folder: afterwards `file` holds either its old or its new
    // content, never a mix. A failure is logged with the file and the reason.
    static bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace pellark
