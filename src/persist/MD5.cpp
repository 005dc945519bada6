/*
 * Hashes text with OpenSSL's one-shot digest call and spells the result in hexadecimal, giving an
 * empty string if that call fails.
 */
#include "persist/MD5.h"

#include <openssl/evp.h>

namespace pellark {

std::string MD5::Md5Sum(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High nibble first: 0x3A gives "3a".
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 0xF];
    }
    return out;
}

}  // namespace pellark
