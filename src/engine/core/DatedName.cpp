/*
 * Builds a time-stamped file name and numbers it upwards until neither it nor its "-wal" companion
 * exists.
 */
#include "engine/core/DatedName.h"

#include <ctime>
#include <string>

namespace engine {

std::filesystem::path DatedName(const std::filesystem::path& folder, std::string_view stem, std::string_view why,
                                std::string_view extension) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
    const std::string base = std::string(stem) + "-" + std::string(why) + "-" + date;
    const std::string ext(extension);
    std::filesystem::path name = folder / (base + ext);
    std::error_code ec;
    // With the plain name taken, the first retry ends in "-2". The error code overload returns
    // false on failure instead of throwing, which ends the search.
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name.string() + "-wal", ec); ++n)
        name = folder / (base + "-" + std::to_string(n) + ext);
    return name;
}

std::filesystem::path DatedNameBeside(const std::filesystem::path& file, std::string_view why) {
    // For "a/save.db" this passes folder "a", stem "save" and extension ".db", dot included.
    return DatedName(file.parent_path(), file.stem().string(), why, file.extension().string());
}

}  // namespace engine
