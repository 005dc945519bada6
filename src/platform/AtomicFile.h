#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// A file a crash at any moment cannot leave half written.
class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `file`, flushes it, renames it over `file` and flushes
    // the folder: afterwards `file` holds its old or its new content, never a mix.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace platform
