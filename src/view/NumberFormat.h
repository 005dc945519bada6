#pragma once
// Numbers shown to the player: "N0", the integer with the group separators of the device's number
// format and no decimals ("1,250" in English). Numbers sent to services stay plain decimal.
#include <cstdint>
#include <locale>
#include <string>

namespace pellark {

class NumberFormat {
public:
    std::string groupSeparator = ",";  // UTF-8
    std::string negativeSign = "-";
    // Digits per group from the right; the last size repeats ({3} = 1,234,567; {3, 2} = 12,34,567).
    std::string grouping = "\3";

    std::string FormatN0(int64_t value) const;

    // Commas every three digits, as the game's own texts are written.
    static NumberFormat Invariant();
    // The separators of `loc`; a locale without grouping (the plain "C" one) gives the invariant format.
    static NumberFormat FromLocale(const std::locale& loc);
    // The device's format: the environment's locale, read once.
    static const NumberFormat& Current();
    static void SetCurrent(const NumberFormat& format);
};

// NumberFormat::Current().FormatN0(value).
std::string FormatN0(int64_t value);

}  // namespace pellark
