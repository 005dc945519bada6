#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pellark {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding), written without line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Ignores ASCII white space; none for any other character outside the alphabet, a length that
    // is not a whole number of groups, or misplaced padding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace pellark
