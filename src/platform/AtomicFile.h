#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Files a crash at any moment cannot leave half written.
class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `file`, flushes it, renames it over `file` and flushes
    // the folder: afterwards `file` holds its old or its new content, never a mix.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes);
    // The whole file; none when it cannot be read. `missing` tells a file that is not there.
    static std::optional<std::string> Read(const std::filesystem::path& file, bool* missing = nullptr);
};

}  // namespace platform
