#pragma once
#include <filesystem>
#include <string>

namespace pellark {

// `pellark --records`: the local game service's records of a data folder as a table.
std::string RecordsTable(const std::filesystem::path& dataDir);
int PrintRecords(const std::string& dataDir);

}  // namespace pellark
