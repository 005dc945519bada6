/*
 * Lays out a data folder's records as a two-column text table and prints it to standard output.
 * The table is built whole as one string; the printing side picks the folder first and, when there
 * is none to be had, logs the reason and returns 1.
 */
#include "main/Records.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "main/DataFolder.h"
#include "online/AchievementReports.h"
#include "platform/LocalRecords.h"
#include "platform/RecordsView.h"

namespace pellark {

std::string RecordsTable(const std::filesystem::path& dataDir) {
    platform::LocalRecords records(dataDir / platform::LocalRecords::FILE_NAME);
    const auto rows = platform::RecordsView::Rows(records, AchievementReports::Catalogue());
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.left.size());
    std::string out = "Pellark records in " + records.file().string() + "\n";
    for (const auto& r : rows) {
        if (r.style == platform::InGameWindow::Row::Style::Heading) {
            out += "\n" + r.left + (r.right.empty() ? "" : " (" + r.right + ")") + "\n";
            continue;
        }
        std::string line = "  " + r.left;
        // Pads to the longest left text plus four: with a width of 10, a text of 6 gets 8 spaces.
        // The width is the maximum over these same rows, so the subtraction cannot wrap.
        if (!r.right.empty()) line += std::string(width + 4 - r.left.size(), ' ') + r.right;
        out += line + "\n";
    }
    return out;
}

int PrintRecords(const std::string& dataDir) {
    std::string why;
    std::optional<std::filesystem::path> dir =
        dataDir.empty() ? DataFolder::Default(why) : std::filesystem::path(dataDir);
    if (!dir) {
        engine::Log::Error("pellark", why);
        return 1;
    }
    std::fputs(RecordsTable(*dir).c_str(), stdout);
    return 0;
}

}  // namespace pellark
