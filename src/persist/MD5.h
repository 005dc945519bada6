#pragma once
#include <string>
#include <string_view>

namespace pellark {

class MD5 {
public:
    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
};

}  // namespace pellark
