/*
 * Feeds the given bytes through OpenSSL's EVP digest interface in one pass and spells the result
 * as hexadecimal text. The ComputeHash templates of the header all end in this overload.
 */
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization {

std::string AssetHashBuilder::ComputeHash(std::string_view dataToHash) {
    // The hash object is released on every path, failures included.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The checks run left to right and stop at the first failure, so a null context never reaches
    // the init call.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), dataToHash.data(), dataToHash.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        throw Platform::InvalidOperationException("SHA-256 digest failed");

    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3F gives '3' (0x3F >> 4 = 3), then 'F' (0x3F & 0x0F = 15).
        text.push_back(Digits[digest[i] >> 4]);
        text.push_back(Digits[digest[i] & 0x0F]);
    }
    return text;
}

}  // namespace Korvashane::Vesk::Features::Initialization
