/*
 * Converts floating-point numbers to decimal or hexadecimal text and back, independent of the
 * process's locale. Reading first checks the text against a strict grammar, then lets the C
 * library parse a copy, and leaves the target alone on failure. Decimal writing tries growing
 * precisions until its own reader returns the same value, while hexadecimal writing takes the bit
 * pattern apart without the C library's formatter.
 */
#include "engine/core/NumberText.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::NumberText {
namespace {

// The C library reads and writes numbers in the process's locale; a library that set another one must
// not turn "0.5" into "0,5".
locale_t CLocale() {
    // Created on first use and kept for the life of the process, since the parsers and Shortest
    // all share it.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Left undefined so that only float and double work. Each has its own parser, because going
// through double to reach float could round twice.
template <typename F>
F ReadC(const char* s, char** end);
template <>
float ReadC<float>(const char* s, char** end) { return strtof_l(s, end, CLocale()); }
template <>
double ReadC<double>(const char* s, char** end) { return strtod_l(s, end, CLocale()); }

bool IsDigit(char c, bool hex) {
    return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// [-]digits[.digits][exp[+-]digits] with at least one digit before the exponent.
bool WellFormed(std::string_view s, bool hex) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i], hex)) ++digits;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    // Accepts "5." and ".5", but refuses "", "-" and ".".
    if (digits == 0) return false;
    if (i == s.size()) return true;
    // In hexadecimal 'e' is a digit, so the exponent needs another letter; its own digits are
    // decimal in both forms.
    const char exponent = hex ? 'p' : 'e';
    if (s[i] != exponent && s[i] != (exponent - 'a' + 'A')) return false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!IsDigit(s[i], false)) return false;
    return true;
}

template <typename F>
bool ReadNumber(std::string_view text, F& v, bool hex) {
    if (!WellFormed(text, hex)) return false;
    std::string s;
    s.reserve(text.size() + 2);
    std::string_view rest = text;
    // The sign has to come before the "0x" the parser needs: "-1.8p+1" is parsed as "-0x1.8p+1",
    // which is -3. WellFormed has already refused empty text, so front() has a character to look
    // at.
    if (rest.front() == '-') {
        s += '-';
        rest.remove_prefix(1);
    }
    if (hex) s += "0x";
    s.append(rest);
    char* end = nullptr;
    // Cleared first because a successful parse does not reset errno, and an old ERANGE would be
    // mistaken for this call's.
    errno = 0;
    F value = ReadC<F>(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return false;
    // Too large, or too small for anything but zero; a subnormal result is a number like any other.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    v = value;
    return true;
}

// Sign, "1." or "0." and the fraction's hex digits without trailing zeros, then the binary exponent.
template <typename F, typename Bits, int kFractionBits, int kExponentBits>
std::string HexOf(F v) {
    static_assert(sizeof(F) == sizeof(Bits));
    Bits bits;
    std::memcpy(&bits, &v, sizeof bits);
    // 127 for float and 1023 for double.
    constexpr int kBias = (1 << (kExponentBits - 1)) - 1;
    const bool negative = (bits >> (kFractionBits + kExponentBits)) & 1;
    const int biased = static_cast<int>((bits >> kFractionBits) & ((Bits(1) << kExponentBits) - 1));
    Bits fraction = bits & ((Bits(1) << kFractionBits) - 1);
    std::string out = negative ? "-" : "";
    if (biased == (1 << kExponentBits) - 1) return out + (fraction ? "nan" : "inf");
    // Zero has no leading 1 to print; the sign is kept, so negative zero gives "-0p+0".
    if (biased == 0 && fraction == 0) return out + "0p+0";
    // The fraction padded to whole hex digits.
    constexpr int kDigits = (kFractionBits + 3) / 4;
    // A float's 23 bits move up by one to fill six digits; a double's 52 already fill thirteen.
    // For 3.0f the fraction 0x400000 becomes 0x800000, which ends as "1.8p+1".
    fraction <<= kDigits * 4 - kFractionBits;
    char digits[kDigits + 1];
    // Filled from the right, since the lowest four bits come off first.
    for (int d = kDigits - 1; d >= 0; --d) {
        digits[d] = "0123456789abcdef"[fraction & 0xf];
        fraction >>= 4;
    }
    // Can reach zero, as for 1.0, and then the point is left out as well: "1p+0".
    int used = kDigits;
    while (used > 0 && digits[used - 1] == '0') --used;
    out += biased == 0 ? '0' : '1';
    if (used > 0) {
        out += '.';
        out.append(digits, static_cast<size_t>(used));
    }
    // Subnormals have a leading 0 and share the smallest normal exponent, so the smallest float is
    // "0.000002p-126".
    const int exponent = biased == 0 ? 1 - kBias : biased - kBias;
    out += exponent < 0 ? "p-" : "p+";
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out;
}

}  // namespace

std::string Shortest(float v) {
    char buf[32];
    // snprintf takes its decimal point from the current locale, so this thread alone is switched
    // and then put back before returning.
    locale_t previous = uselocale(CLocale());
    // Nine significant digits are enough to tell any two floats apart, so finite values end the
    // loop by matching. Infinities and NaN never match, and keep the text of the last round.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        float back = 0;
        if (Read(buf, back) && back == v) break;
    }
    uselocale(previous);
    return buf;
}

std::string Hex(float v) { return HexOf<float, uint32_t, 23, 8>(v); }
std::string Hex(double v) { return HexOf<double, uint64_t, 52, 11>(v); }

bool Read(std::string_view text, float& v) { return ReadNumber(text, v, false); }
bool ReadHex(std::string_view text, float& v) { return ReadNumber(text, v, true); }
bool ReadHex(std::string_view text, double& v) { return ReadNumber(text, v, true); }

}  // namespace engine::NumberText
