#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A file a crash at any moment cannot leave half written.
class AtomicFile {
public:
    // Temporary files are named file + "." + six letters of this writer's own + ".tmp".
    static constexpr const char* TEMP_INFIX = ".";
    static constexpr const char* TEMP_SUFFIX = ".tmp";

    // Writes `bytes` to a temporary file beside `file`, flushes it, renames it over `file` and flushes
    // the folder: afterwards `file` holds its old or its new content, never a mix. On failure `why`
    // (when given) says which step failed and the system's reason.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes, std::string* why = nullptr);

    // Removes from `folder` the temporary files writers killed mid-write left, of any file, that are
    // older than `age`: in a folder only this game writes every one is stale (age 0); in one other
    // games share (the cloud folder) one being written right now is young.
    static void RemoveStale(const std::filesystem::path& folder, std::chrono::seconds age = std::chrono::seconds(0));
};

}  // namespace platform
