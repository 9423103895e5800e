#pragma once
// Compression in the LZF format: a series of chunks, no header, length or checksum.
// A control byte c < 32 opens a literal run of c + 1 bytes; otherwise it is a back reference
// of (c >> 5) + 2 bytes (a length field of 7 adds the next byte) from a distance of
// ((c & 31) << 8 | next byte) + 1 bytes back in the output.
//
// Decompress refuses corrupt or truncated data with FormatException: it reads nothing out of
// bounds and sizes its buffer from the data, never beyond what the data can describe.
#include <cstdint>
#include <span>
#include <vector>

namespace Korvashane::Engine::Compression {

class CLZF2 {
public:
    static constexpr std::uint32_t HLOG = 14;
    static constexpr std::uint32_t HSIZE = 1u << 14;
    static constexpr std::uint32_t MAX_LIT = 1u << 5;
    static constexpr std::uint32_t MAX_OFF = 1u << 13;
    static constexpr std::uint32_t MAX_REF = (1u << 8) + (1u << 3);

    // The compressed form, exactly as long as produced; empty for empty input.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> inputBytes);
    // The decompressed form, exactly as long as produced; empty for empty input.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> inputBytes);

    // Compresses into output; the number of bytes produced, or 0 when they do not fit.
    static std::int32_t LZFCompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);
    // Decompresses into output; the number of bytes produced, or 0 when they do not fit or a
    // reference points before the start of the output. Input that ends inside a chunk, or is
    // empty, is refused with FormatException.
    static std::int32_t LZFDecompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);
};

}  // namespace Korvashane::Engine::Compression
