#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// A name to keep a file aside under without writing over an earlier one:
// "<stem>-<why>-YYYYMMDD-HHMMSS<extension>" in `folder` (local time), with "-2", "-3", … when that
// name, or its SQLite journal, is taken at the moment of the call.
std::filesystem::path DatedName(const std::filesystem::path& folder, std::string_view stem, std::string_view why,
                                std::string_view extension);
// The same name beside `file`, from its own stem and extension.
std::filesystem::path DatedNameBeside(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
