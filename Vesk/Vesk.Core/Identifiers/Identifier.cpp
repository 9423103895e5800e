#include "Vesk/Vesk.Core/Identifiers/Identifier.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>

#include "Platform/Core/Exceptions.h"
#include "Platform/Device/DeviceInfo.h"
#include "Vesk/Vesk.Core/Identifiers/IdentifierSettings.h"

namespace Korvashane::Vesk::Core {

namespace {

// Each character outside ASCII becomes one "?": a code point is one character, and bytes
// that are not valid UTF-8 count one each.
std::string ToAscii(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            result += static_cast<char>(byte);
            ++i;
            continue;
        }
        std::size_t length = byte >= 0xF0 && byte < 0xF8 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        std::size_t consumed = 1;
        while (consumed < length && i + consumed < text.size() &&
               (static_cast<unsigned char>(text[i + consumed]) & 0xC0) == 0x80)
            ++consumed;
        i += consumed == length ? length : 1;
        result += '?';
    }
    return result;
}

// The UTF-16 code unit that ends the text: the low surrogate for a character beyond the
// basic plane, as the identifier's last character is counted on every platform.
std::uint32_t LastUtf16Unit(std::string_view text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4)
        --start;
    auto lead = static_cast<unsigned char>(text[start]);
    std::size_t length = text.size() - start;
    std::uint32_t codePoint = lead;
    if (length == 2 && (lead & 0xE0) == 0xC0)
        codePoint = lead & 0x1F;
    else if (length == 3 && (lead & 0xF0) == 0xE0)
        codePoint = lead & 0x0F;
    else if (length == 4 && (lead & 0xF8) == 0xF0)
        codePoint = lead & 0x07;
    else
        return static_cast<unsigned char>(text.back());  // not a whole character: the byte itself
    for (std::size_t k = start + 1; k < text.size(); ++k)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    if (codePoint > 0xFFFF)
        return 0xDC00 + ((codePoint - 0x10000) & 0x3FF);
    return codePoint;
}

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Fetched once: looking the algorithm up by name costs more than hashing a short text.
const EVP_MD* Sha256Algorithm() {
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (!algorithm)
        throw Platform::InvalidOperationException("SHA-256 is not available");
    return algorithm;
}

std::array<unsigned char, 32> Sha256(std::string_view bytes) {
    // One context per thread, initialised afresh for every digest.
    thread_local std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    if (!context)
        throw Platform::InvalidOperationException("SHA-256 is not available");
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    if (EVP_DigestInit_ex2(context.get(), Sha256Algorithm(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size())
        throw Platform::InvalidOperationException("SHA-256 failed");
    return digest;
}

}  // namespace

std::string Identifier::CreateId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw Platform::InvalidOperationException("No random bytes for a new id");
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += fmt::format("{:02x}", bytes[i]);
    }
    return id;
}

std::string Identifier::GetSecret(const std::string& deviceIdentifier) {
    auto settings = IdentifierSettings::Current();
    if (deviceIdentifier.empty())
        return std::to_string(settings.SecretFallback());
    // The product wraps in 32 bits, the same on every device.
    std::uint32_t product =
        LastUtf16Unit(deviceIdentifier) * static_cast<std::uint32_t>(settings.SecretMultiplier());
    return std::to_string(static_cast<std::int32_t>(product));
}

std::string Identifier::CreateTokenOfText(std::string_view sourceText) {
    std::string deviceIdentifier = Platform::Device::DeviceInfo::UniqueIdentifier();
    std::string secret = GetSecret(deviceIdentifier);
    std::string joined;
    joined.reserve(deviceIdentifier.size() + secret.size() + sourceText.size() + 2);
    joined.append(deviceIdentifier).append(1, '-').append(secret).append(1, '-').append(sourceText);
    auto digest = Sha256(ToAscii(joined));
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string token(digest.size() * 2, '0');
    for (std::size_t i = 0; i < digest.size(); ++i) {
        token[2 * i] = kHexDigits[digest[i] >> 4];
        token[2 * i + 1] = kHexDigits[digest[i] & 0x0F];
    }
    return token;
}

}  // namespace Korvashane::Vesk::Core
