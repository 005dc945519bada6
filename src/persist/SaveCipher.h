#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pellark {

// The cipher of the save file and the server's documents: Base64 of AES-256-ECB with PKCS#7 padding
// under a 32-byte key, no initialisation vector.
class SaveCipher {
public:
    static constexpr size_t KEY_SIZE = 32;

    // Empty only if the crypto library itself fails (a real cipher text is never empty).
    static std::string Encrypt(std::string_view plain, std::string_view key);
    // None when the text is not Base64, the cipher text is not whole blocks, or the padding does not check.
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);
};

}  // namespace pellark
