/*
 * Writes integers with group separators, following a format taken from a locale or set by the
 * program. The free FormatN0 goes through Current, which prefers the format given to SetCurrent
 * and otherwise builds the device's once, on first use. Both are shared by the whole process, and
 * the override has no lock, so set it before other threads format numbers.
 */
#include "view/NumberFormat.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace pellark {
namespace {
// Encodes one code point as one to four bytes, the top bits in the first and six more in each that
// follows. The no-break space U+00A0, for example, becomes C2 A0.
std::string Utf8(wchar_t wc) {
    auto c = static_cast<uint32_t>(wc);
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A local static is built on first use, so this works even when called while other globals are
// being initialised. It stays empty until SetCurrent.
std::optional<NumberFormat>& Override() {
    static std::optional<NumberFormat> f;
    return f;
}
}  // namespace

std::string NumberFormat::FormatN0(int64_t value) const {
    // Through the unsigned magnitude, so the most negative value has a magnitude too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    size_t group = 0;
    int inGroup = 0;
    // Goes from the last digit to the first, inserting in front. The test i > 0 below keeps a
    // separator from leading the number: 123456 becomes 123,456 and not ,123,456.
    for (size_t i = digits.size(); i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        ++inGroup;
        int size = group < grouping.size() ? static_cast<unsigned char>(grouping[group])
                                           : (grouping.empty() ? 0 : static_cast<unsigned char>(grouping.back()));
        // Sizes of 0 or CHAR_MAX mean "no further grouping".
        if (i > 0 && size > 0 && size < 127 && inGroup == size) {
            out.insert(0, groupSeparator);
            inGroup = 0;
            if (group < grouping.size()) ++group;
        }
    }
    return value < 0 ? negativeSign + out : out;
}

NumberFormat NumberFormat::Invariant() { return NumberFormat{}; }

NumberFormat NumberFormat::FromLocale(const std::locale& loc) {
    const auto& np = std::use_facet<std::numpunct<wchar_t>>(loc);
    std::string grouping = np.grouping();
    // A first size of CHAR_MAX passes this test, and FormatN0 then writes no separators at all.
    if (grouping.empty() || grouping[0] <= 0) return Invariant();
    NumberFormat f;
    f.grouping = grouping;
    f.groupSeparator = Utf8(np.thousands_sep());
    return f;
}

const NumberFormat& NumberFormat::Current() {
    // Checked on every call, so SetCurrent takes effect even after the device's format was cached.
    // The returned reference is to the override itself and shows any later SetCurrent.
    if (Override()) return *Override();
    static const NumberFormat device = [] {
        try {
            return FromLocale(std::locale(""));
        } catch (const std::runtime_error&) {
            // The environment names a locale this system does not have.
            return Invariant();
        }
    }();
    return device;
}

void NumberFormat::SetCurrent(const NumberFormat& format) { Override() = format; }

std::string FormatN0(int64_t value) { return NumberFormat::Current().FormatN0(value); }

}  // namespace pellark
