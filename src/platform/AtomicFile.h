#pragma once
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
};

}  // namespace platform
