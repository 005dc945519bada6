#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// A name to keep a file aside under without writing over an earlier one:
// "<stem>-<why>-YYYYMMDD-HHMMSS<extension>" in `folder` (local time), with "-2", "-3", … when that
// name, or its SQLite journal, is taken at the moment of the call.
std::filesystem::path DatedName(const std::filesystem::path& folder, std::string_view stem, std::string_view why,
                                std::string_view extension);

}  // namespace engine
