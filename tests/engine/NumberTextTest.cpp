/*
 * Compares the engine's number formatting and parsing with the standard library's to_chars, over
 * the same 20000 values on each run for each type. Hexadecimal text must match it exactly and read
 * back bit for bit, while shortest decimal text must have the same significant digits and read
 * back to an equal value. A table of odd inputs then fixes which texts count as numbers in each
 * form.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/NumberText.h"

using namespace engine;

namespace {

template <typename F>
std::string StandardHex(F v) {
    // to_chars writes no 0x prefix and no terminator, so the string ends at r.ptr.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
    return std::string(buf, r.ptr);
}

// Random bit patterns cover normal numbers, subnormals, both zeros and every exponent.
template <typename F, typename Bits>
std::vector<F> Samples() {
    std::vector<F> out = {F(0), -F(0), F(1), F(0.5), F(3), F(0.1), std::numeric_limits<F>::min(),
                          std::numeric_limits<F>::denorm_min(), std::numeric_limits<F>::max(), -F(1234.5)};
    std::mt19937_64 rng(7);
    while (out.size() < 20000) {
        // For float the cast keeps the low 32 bits of each draw. Patterns that mean infinity or
        // NaN are dropped below, and the loop draws on until the count is reached.
        Bits bits = static_cast<Bits>(rng());
        F v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) out.push_back(v);
    }
    return out;
}

TEST(NumberText, HexIsWhatTheStandardLibraryWritesAndReadsBackExactly) {
    for (float v : Samples<float, uint32_t>()) {
        ASSERT_EQ(NumberText::Hex(v), StandardHex(v)) << v;
        // Starts at 1 so that a reader which reports success without storing anything fails for
        // nearly every sample.
        float back = 1;
        ASSERT_TRUE(NumberText::ReadHex(NumberText::Hex(v), back)) << NumberText::Hex(v);
        // Compares bytes because == treats 0 and -0 as equal and would miss a lost sign.
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << NumberText::Hex(v);
    }
    for (double v : Samples<double, uint64_t>()) {
        ASSERT_EQ(NumberText::Hex(v), StandardHex(v)) << v;
        double back = 1;
        ASSERT_TRUE(NumberText::ReadHex(NumberText::Hex(v), back)) << NumberText::Hex(v);
        ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << NumberText::Hex(v);
    }
}

TEST(NumberText, ShortestIsAsShortAsTheStandardLibrarysAndReadsBack) {
    for (float v : Samples<float, uint32_t>()) {
        std::string text = NumberText::Shortest(v);
        float back = 1;
        ASSERT_TRUE(NumberText::Read(text, back)) << text;
        ASSERT_EQ(back, v) << text;
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        std::string standard(buf, r.ptr);
        // The same significant digits; only the choice between 1e-05 and 0.00001 may differ. (Past 2^24
        // the standard's fixed form spells out the exact integer instead.)
        if (std::abs(v) >= 1.6e7f) continue;
        // Reduces a text to its significant digits: the exponent is cut off, then the sign and
        // point, then zeros at both ends. Both 1e-05 and 0.00001 become 1, and zero becomes an
        // empty string.
        auto digits = [](const std::string& s) {
            std::string d;
            for (char c : s.substr(0, s.find('e')))
                if (c >= '0' && c <= '9') d += c;
            d.erase(0, d.find_first_not_of('0'));
            d.erase(d.find_last_not_of('0') + 1);
            return d;
        };
        ASSERT_EQ(digits(text), digits(standard)) << text << " vs " << standard;
    }
    EXPECT_EQ(NumberText::Shortest(0.5f), "0.5");
    EXPECT_EQ(NumberText::Shortest(1.0f), "1");
    EXPECT_EQ(NumberText::Shortest(1.0f / 3.0f), "0.33333334");
}

TEST(NumberText, OnlyTheWholeTextInItsOwnFormIsANumber) {
    // The same text can differ by form. As hexadecimal, 1e is the digits 1 and e, and 1e400 is a
    // plain integer; as decimals the first lacks its exponent and the second overflows. 1e-45
    // still rounds to the smallest subnormal float, but 1e-50 is too small and is refused.
    struct Case {
        const char* text;
        bool decimal, hex;
    };
    const Case cases[] = {
        {"0.5", true, true},   {"-2", true, true},     {".5", true, true},    {"5.", true, true},
        {"1e-3", true, false}, {"1p-3", false, true},  {"1.8P+1", false, true}, {"ff", false, true},
        {"", false, false},    {"-", false, false},    {" 1", false, false},  {"1 ", false, false},
        {"+1", false, false},  {"1.2.3", false, false}, {"inf", false, false}, {"nan", false, false},
        {"0x1p0", false, false}, {"1e", false, true}, {"1p", false, false},  {"1e+", false, false},
        {"1e400", false, true}, {"1e-50", false, false}, {"1e-45", true, false}, {"1p+999", false, false}, {"--1", false, false},
    };
    for (const Case& c : cases) {
        float f = 42;
        EXPECT_EQ(NumberText::Read(c.text, f), c.decimal) << c.text;
        // Must come before ReadHex, which may store into the same f.
        if (!c.decimal) {
            EXPECT_EQ(f, 42) << "a refused text leaves the value: " << c.text;
        }
        EXPECT_EQ(NumberText::ReadHex(c.text, f), c.hex) << c.text;
    }
    float f = 0;
    ASSERT_TRUE(NumberText::ReadHex("1.8p+1", f));
    // Hexadecimal 1.8 is 1.5, and p+1 doubles it to 3.
    EXPECT_EQ(f, 3.0f);
}

}  // namespace
