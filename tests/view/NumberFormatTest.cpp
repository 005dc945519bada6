/*
 * Checks the text whole numbers get when their digits are grouped. A table of cases formats
 * through separate format objects, while the last test goes through the shared current format.
 * That test sets the invariant format again at its end, so later tests do not inherit its dot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <ostream>

#include "view/NumberFormat.h"

using pellark::NumberFormat;

namespace {

// Each character of grouping is a group size by its numeric value, counted from the right, and the
// last size repeats: "\3\2" cuts 1234567 into 12,34,567.
NumberFormat Format(const char* sep, const char* grouping) {
    NumberFormat f;
    f.groupSeparator = sep;
    f.grouping = grouping;
    return f;
}

struct Case {
    NumberFormat format;
    int64_t value;
    const char* text;
};
// GoogleTest finds this by the argument's namespace and prints it for a failing case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.value << " -> " << c.text; }

class N0Test : public ::testing::TestWithParam<Case> {};

TEST_P(N0Test, GroupsTheDigitsWithoutDecimals) {
    EXPECT_EQ(GetParam().format.FormatN0(GetParam().value), GetParam().text);
}

// The smallest int64_t has no positive counterpart, so its case catches code that simply negates
// the value.
INSTANTIATE_TEST_SUITE_P(
    Formats, N0Test,
    ::testing::Values(Case{NumberFormat::Invariant(), 0, "0"}, Case{NumberFormat::Invariant(), 999, "999"},
                      Case{NumberFormat::Invariant(), 1250, "1,250"}, Case{NumberFormat::Invariant(), 5500, "5,500"},
                      Case{NumberFormat::Invariant(), 1000000, "1,000,000"}, Case{NumberFormat::Invariant(), -1250, "-1,250"},
                      Case{NumberFormat::Invariant(), -999, "-999"},
                      Case{NumberFormat::Invariant(), std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
                      Case{Format(".", "\3"), 1234567, "1.234.567"},
                      Case{Format("\u202f", "\3"), 3750, "3\u202f750"},      // French: a narrow no-break space
                      Case{Format(",", "\3\2"), 1234567, "12,34,567"},      // Indian: threes, then twos
                      Case{Format(",", ""), 1234567, "1234567"}),           // a format without grouping
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The classic locale has no grouping and gets commas here, whereas a hand-made format with empty
// grouping stays ungrouped.
TEST(NumberFormat, AnUngroupedLocaleFallsBackToCommas) {
    EXPECT_EQ(NumberFormat::FromLocale(std::locale::classic()).FormatN0(1250), "1,250");
}

TEST(NumberFormat, TheDeviceFormatCanBeReplaced) {
    NumberFormat::SetCurrent(Format(".", "\3"));
    EXPECT_EQ(pellark::FormatN0(1250), "1.250");
    NumberFormat::SetCurrent(NumberFormat::Invariant());
    EXPECT_EQ(pellark::FormatN0(1250), "1,250");
}

}  // namespace
