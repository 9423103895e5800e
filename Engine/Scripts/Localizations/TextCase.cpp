/*
 * Changes the case of UTF-8 text by fixed rules, independent of any locale. Convert walks the
 * text, decodes one character at a time, passes it through Upper or Lower and encodes the result.
 * The mappings are one character to one and cover ASCII, Latin-1, Latin Extended-A and the basic
 * Greek and Cyrillic letters; other characters pass through unchanged.
 */
#include "Engine/Scripts/Localizations/TextCase.h"

#include <cstdint>
#include <optional>

namespace Korvashane::Engine::Localizations {
namespace {

// One decoded character and the number of bytes it took; none for an invalid sequence.
struct Decoded {
    char32_t code;
    std::size_t length;
};

// Requires at < text.size(). The lead byte gives the length and the top bits, and each following
// byte adds six more: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9 with length 2.
std::optional<Decoded> DecodeUtf8(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Tested before the loop, so a sequence cut off at the end of the text is never read past it.
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return Decoded{code, length};
}

// The reverse of DecodeUtf8: 0x178 becomes 0xC0 | 5 and 0x80 | 0x38, the bytes C5 B8.
void EncodeUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Latin Extended-A pairs an upper letter at an even code with its lower letter at the next,
// except in U+0139..U+0148 and U+0179..U+017E, where the upper letter sits at the odd code.
bool IsOddPairedRange(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // U+00F7 is the division sign and has no case. The sharp s, U+00DF, lies below the range and
    // stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // The excluded codes have no case partner next to them. For the others parity tells the case:
    // 0x101 becomes 0x100, and in the odd-paired range 0x13A becomes 0x139.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool lower = IsOddPairedRange(c) ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    // Must come before the general Greek rule, which would turn 0x3C2 into 0x3A2, a code without a
    // letter.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // This Cyrillic block lies 0x50 from its capitals, not 0x20: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Handled before the paired range, where the even code 0x178 would be taken for an upper
    // letter and become 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool upper = IsOddPairedRange(c) ? (c % 2 == 1) : (c % 2 == 0);
        return upper ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

template <typename Map>
std::string Convert(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = DecodeUtf8(text, at);
        if (!decoded) {
            // A byte that starts no valid sequence is copied as it is, and decoding resumes at the
            // next one, so broken input is kept and the loop still advances.
            out.push_back(text[at]);
            ++at;
            continue;
        }
        const char32_t mapped = map(decoded->code);
        // An unchanged character keeps its original bytes instead of being encoded again.
        if (mapped == decoded->code)
            out.append(text.substr(at, decoded->length));
        else
            EncodeUtf8(mapped, out);
        at += decoded->length;
    }
    return out;
}

}  // namespace

std::string TextCase::ToUpperInvariant(std::string_view text) { return Convert(text, Upper); }
std::string TextCase::ToLowerInvariant(std::string_view text) { return Convert(text, Lower); }

}  // namespace Korvashane::Engine::Localizations
