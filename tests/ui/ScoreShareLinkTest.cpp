#include <gtest/gtest.h>

#include <string>

#include "pellark/BuildSettings.h"
#include "ui/NativeHandler.h"
#include "view/NumberFormat.h"

namespace pellark::test {
namespace {

NumberFormat Grouped(const char* separator) {
    NumberFormat f = NumberFormat::Invariant();
    f.groupSeparator = separator;
    return f;
}

// The score goes into the link as the player reads it, with the device's group separator, and that
// separator is escaped so the link stays one whole address whatever it is.
TEST(ScoreShareLink, TheScoreIsEscapedForTheQueryWhateverTheSeparator) {
    struct Case {
        NumberFormat format;
        int score;
        const char* query;
    } cases[] = {
        {NumberFormat::Invariant(), 1234, "1%2C234"},
        {NumberFormat::Invariant(), 950, "950"},
        {Grouped("."), 1234567, "1.234.567"},
        {Grouped("\u00a0"), 3750, "3%C2%A0750"},  // a no-break space
        {Grouped("'"), 12500, "12%27500"},
        {Grouped("&"), 2000, "2%26000"},
        {Grouped("#"), 2000, "2%23000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        NumberFormat::SetCurrent(c.format);
        EXPECT_EQ(NativeHandler::ScoreShareLink(c.score), std::string(build::SCORE_SHARE_URL) + "?score=" + c.query);
    }
    NumberFormat::SetCurrent(NumberFormat::Invariant());
}

}  // namespace
}  // namespace pellark::test
