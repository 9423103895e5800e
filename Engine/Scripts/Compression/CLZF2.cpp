/*
 * Packs bytes into LZF chunks and unpacks them. Each chunk starts with a control byte: below 32 it
 * announces a literal run, otherwise a back-reference into earlier output. The compressor finds
 * repeats through a hash table of recent positions. The stream stores no total length, so Compress
 * retries with larger buffers and Decompress runs Decode twice, first to measure and then to
 * write.
 */
#include "Engine/Scripts/Compression/CLZF2.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Compression {
namespace {

using HashTable = std::array<std::int64_t, CLZF2::HSIZE>;

// One table per thread, allocated once and cleared per call: compressions on two threads
// never share positions.
HashTable& Table() {
    thread_local std::unique_ptr<HashTable> table = std::make_unique<HashTable>();
    return *table;
}

std::uint32_t Slot(std::uint32_t h) {
    std::uint32_t shift = ((3u * 8u - CLZF2::HLOG) - h * 5u) & 0x1Fu;
    return ((h ^ (h << 5)) >> shift) & (CLZF2::HSIZE - 1);
}

// Outcomes left to the caller; input that ends early throws through Truncated() instead.
enum class DecodeStatus { Done, NoRoom, BadReference };

[[noreturn]] void Truncated() { throw Platform::FormatException("LZF data ends inside a chunk."); }

// Walks the chunks; with an empty output span it only measures. Every read is checked.
DecodeStatus Decode(std::span<const std::uint8_t> in, std::uint8_t* out, std::size_t capacity, bool write,
                    std::size_t& produced) {
    const std::size_t inLength = in.size();
    std::size_t iidx = 0;
    std::size_t oidx = 0;
    if (inLength == 0) Truncated();
    do {
        std::uint32_t ctrl = in[iidx++];
        if (ctrl < 32) {
            // Control byte 0 means one literal, 31 means 32.
            std::size_t run = ctrl + 1;
            if (iidx + run > inLength) Truncated();
            if (oidx + run > capacity) return DecodeStatus::NoRoom;
            if (write) std::memcpy(out + oidx, in.data() + iidx, run);
            iidx += run;
            oidx += run;
        } else {
            // The top three bits hold the length minus 2, the low five the high bits of the
            // distance. Bytes 97, 44 give length 3 + 2 = 5 and distance 256 + 44 = 300, so copying
            // starts 301 bytes back.
            std::size_t length = ctrl >> 5;
            std::size_t distance = static_cast<std::size_t>(ctrl & 0x1F) << 8;
            if (length == 7) {
                if (iidx >= inLength) Truncated();
                // A 7 in the length bits calls for an extra byte, so three bytes yield at most 7 +
                // 255 + 2 = 264.
                length += in[iidx++];
            }
            if (iidx >= inLength) Truncated();
            distance += in[iidx++];
            if (oidx + length + 2 > capacity) return DecodeStatus::NoRoom;
            if (distance + 1 > oidx) return DecodeStatus::BadReference;
            length += 2;
            if (write) {
                std::size_t from = oidx - distance - 1;
                // Source and target may overlap, so this goes byte by byte: distance 0 repeats the
                // last byte, which a block copy could not do.
                for (std::size_t k = 0; k < length; ++k) out[oidx + k] = out[from + k];
            }
            oidx += length;
        }
    } while (iidx < inLength);
    // Set only on success, so callers start it at 0.
    produced = oidx;
    return DecodeStatus::Done;
}

}  // namespace

// Returns the bytes written, or 0 when the input is empty or too long for an int32 or the output
// is too small.
std::int32_t CLZF2::LZFCompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
    auto& table = Table();
    // Old positions would still be checked against the bytes, but the output would then depend on
    // earlier calls.
    table.fill(0);
    const std::int64_t inLength = static_cast<std::int64_t>(input.size());
    const std::int64_t outLength = static_cast<std::int64_t>(output.size());
    if (inLength == 0 || inLength > std::numeric_limits<std::int32_t>::max()) return 0;
    const std::uint8_t* in = input.data();
    std::uint8_t* out = output.data();

    std::int64_t iidx = 0;
    std::int64_t oidx = 0;
    std::int64_t lit = 0;

    // Writes the pending literals, which end just before iidx. It checks no room, so callers do
    // that first. The control byte must stay below 32, which limits MAX_LIT to 32.
    auto flushLiterals = [&] {
        out[oidx++] = static_cast<std::uint8_t>(lit - 1);
        std::memcpy(out + oidx, in + iidx - lit, static_cast<std::size_t>(lit));
        oidx += lit;
        lit = 0;
    };

    std::uint32_t hval = inLength >= 2 ? (static_cast<std::uint32_t>(in[0]) << 8) | in[1] : 0;
    // Hashing needs three bytes, so the last two positions are left to the literal loop below.
    while (iidx < inLength - 2) {
        hval = (hval << 8) | in[iidx + 2];
        auto slot = Slot(hval);
        std::int64_t reference = table[slot];
        table[slot] = iidx;
        std::int64_t off = iidx - reference - 1;
        // Zero marks an unused slot, so position 0 is never a match source. Different triples can
        // share a slot, hence the byte comparison.
        if (off >= 0 && off < static_cast<std::int64_t>(MAX_OFF) && iidx + 4 < inLength && reference > 0 &&
            in[reference] == in[iidx] && in[reference + 1] == in[iidx + 1] && in[reference + 2] == in[iidx + 2]) {
            std::int64_t length = 2;
            // Stopping two bytes short of the end keeps the reads of in[iidx + 2] after the match
            // inside the input.
            std::int64_t maxLength = std::min<std::int64_t>(inLength - iidx - length, MAX_REF);
            // Room for the pending literals, their control byte and a reference of up to three
            // bytes.
            if (oidx + lit + 1 + 3 >= outLength) return 0;
            do {
                ++length;
            } while (length < maxLength && in[reference + length] == in[iidx + length]);

            // Must happen before iidx moves, as the literals are located relative to it.
            if (lit != 0) flushLiterals();

            length -= 2;
            ++iidx;
            if (length < 7) {
                out[oidx++] = static_cast<std::uint8_t>((off >> 8) + (length << 5));
            } else {
                out[oidx++] = static_cast<std::uint8_t>((off >> 8) + (7 << 5));
                // A match of 20 bytes has length 18 here: 7 goes into the control byte and 11 into
                // this one.
                out[oidx++] = static_cast<std::uint8_t>(length - 7);
            }
            out[oidx++] = static_cast<std::uint8_t>(off);

            iidx += length - 1;
            // Enters the last two positions of the match into the table and refills hval for the
            // position after it; the other positions inside the match are skipped.
            hval = (static_cast<std::uint32_t>(in[iidx]) << 8) | in[iidx + 1];
            hval = (hval << 8) | in[iidx + 2];
            table[Slot(hval)] = iidx;
            ++iidx;
            hval = (hval << 8) | in[iidx + 2];
            table[Slot(hval)] = iidx;
            ++iidx;
            continue;
        }

        ++lit;
        ++iidx;
        if (lit == static_cast<std::int64_t>(MAX_LIT)) {
            if (oidx + 1 + static_cast<std::int64_t>(MAX_LIT) >= outLength) return 0;
            flushLiterals();
        }
    }

    while (iidx < inLength) {
        ++lit;
        ++iidx;
        if (lit == static_cast<std::int64_t>(MAX_LIT)) {
            if (oidx + 1 + static_cast<std::int64_t>(MAX_LIT) >= outLength) return 0;
            flushLiterals();
        }
    }

    if (lit != 0) {
        if (oidx + lit + 1 >= outLength) return 0;
        flushLiterals();
    }
    return static_cast<std::int32_t>(oidx);
}

std::int32_t CLZF2::LZFDecompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
    std::size_t produced = 0;
    auto status = Decode(input, output.data(), output.size(), true, produced);
    // A full output and a bad reference both give 0; truncated or empty input throws.
    return status == DecodeStatus::Done ? static_cast<std::int32_t>(produced) : 0;
}

std::vector<std::uint8_t> CLZF2::Compress(std::span<const std::uint8_t> inputBytes) {
    if (inputBytes.empty()) return {};
    std::size_t size = inputBytes.size() * 2;
    std::vector<std::uint8_t> buffer(size);
    auto produced = LZFCompress(inputBytes, buffer);
    // The room checks want a spare byte: a single input byte fails with 2 bytes of room (0 + 1 + 1
    // >= 2) and fits with 4.
    for (int attempt = 0; produced == 0 && attempt < 32; ++attempt) {
        if (size > std::numeric_limits<std::int32_t>::max() / 2) break;
        size *= 2;
        buffer.assign(size, 0);
        produced = LZFCompress(inputBytes, buffer);
    }
    buffer.resize(static_cast<std::size_t>(produced));
    return buffer;
}

std::vector<std::uint8_t> CLZF2::Decompress(std::span<const std::uint8_t> inputBytes) {
    if (inputBytes.empty()) return {};
    // Measuring first tells a bad reference from a full buffer, so corrupt data is refused at
    // once and the buffer is exactly as large as the data describes (at most 88 times its size).
    std::size_t size = 0;
    auto status = Decode(inputBytes, nullptr, std::numeric_limits<std::size_t>::max(), false, size);
    if (status == DecodeStatus::BadReference)
        throw Platform::FormatException("LZF data refers to bytes before the start of the output.");
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw Platform::FormatException("LZF data describes more than 2 GiB of output.");
    std::vector<std::uint8_t> buffer(size);
    std::size_t produced = 0;
    // The status needs no check, since the first pass walked the same data and the buffer has the
    // measured size.
    Decode(inputBytes, buffer.data(), buffer.size(), true, produced);
    buffer.resize(produced);
    return buffer;
}

}  // namespace Korvashane::Engine::Compression
