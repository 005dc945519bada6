/*
 * Turns text into Base64 cipher text and back, with one OpenSSL routine serving both directions.
 * Encryption runs the cipher and then encodes; decryption decodes and then runs the cipher. A
 * failure comes out as an empty string when encrypting and as no value when decrypting.
 */
#include "persist/SaveCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "persist/Base64.h"

namespace pellark {
namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole text through AES-256-ECB in one direction; none on any failure, a bad final block included.
std::optional<std::string> Run(std::string_view in, std::string_view key, bool encrypt) {
    // OpenSSL takes lengths as int, so this bound keeps the cast below and the enlarged output
    // size within range.
    if (key.size() != SaveCipher::KEY_SIZE || in.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding can add a whole block: 16 bytes of plain text become 32, while 15 become 16.
    std::string out(in.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}
}  // namespace

std::string SaveCipher::Encrypt(std::string_view plain, std::string_view key) {
    std::optional<std::string> cipher = Run(plain, key, true);
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view text, std::string_view key) {
    std::optional<std::string> cipher = Base64::Decode(text);
    // Even an empty plain text encrypts to one 16-byte block of padding, so zero cipher bytes
    // cannot come from Encrypt.
    if (!cipher || cipher->empty()) return std::nullopt;
    return Run(*cipher, key, false);
}

}  // namespace pellark
