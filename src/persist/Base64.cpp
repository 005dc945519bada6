/*
 * Turns bytes into Base64 text and back with one table, built at compile time, that sorts each
 * byte value into digit, white space, padding or invalid. Decode makes two passes. The first drops
 * white space and refuses foreign characters, so the second can rely on whole groups of four.
 */
#include "persist/Base64.h"

#include <array>
#include <cstdint>

namespace pellark {
namespace {
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Negative, so they cannot collide with the digit values 0 to 63.
constexpr int8_t INVALID = -1, WHITE = -2, PAD = -3;

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = INVALID;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int8_t>(i);
    for (char c : {' ', '\t', '\r', '\n', '\v', '\f'}) t[static_cast<unsigned char>(c)] = WHITE;
    t['='] = PAD;
    return t;
}
constexpr std::array<int8_t, 256> TABLE = MakeTable();
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, cut into the digits 19, 22, 5, 46: "TWFu". The unsigned casts stop
        // bytes from 0x80 up from spreading sign bits over their neighbours.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                     static_cast<uint8_t>(bytes[i + 2]);
        out += ALPHABET[n >> 18];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += ALPHABET[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out += ALPHABET[n >> 18];
        out += ALPHABET[(n >> 12) & 63];
        out += rest == 2 ? ALPHABET[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (char ch : text) {
        int8_t v = TABLE[static_cast<unsigned char>(ch)];
        if (v == INVALID) return std::nullopt;
        if (v != WHITE) digits += ch;
    }
    // Empty text passes and decodes to an empty string.
    if (digits.size() % 4 != 0) return std::nullopt;
    size_t pads = 0;
    while (pads < digits.size() && digits[digits.size() - 1 - pads] == '=') ++pads;
    if (pads > 2) return std::nullopt;
    std::string out;
    out.reserve(digits.size() / 4 * 3);
    for (size_t i = 0; i < digits.size(); i += 4) {
        bool last = i + 4 == digits.size();
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            int8_t v = TABLE[static_cast<unsigned char>(digits[i + k])];
            if (v == PAD) {
                // "=" only fills the last places of the final group.
                if (!last || k < 4 - pads) return std::nullopt;
                v = 0;
            }
            n = n << 6 | static_cast<uint32_t>(v);
        }
        out += static_cast<char>(n >> 16);
        // Each pad takes one byte off the final group: "TQ==" has two and yields just "M".
        if (!last || pads < 2) out += static_cast<char>((n >> 8) & 0xFF);
        if (!last || pads < 1) out += static_cast<char>(n & 0xFF);
    }
    return out;
}

}  // namespace pellark
