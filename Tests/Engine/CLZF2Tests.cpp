/*
 * Pins the compressed byte format and checks that data survives a round trip, that small output
 * buffers are reported and that damaged input is refused. Compress and Decompress size their own
 * results, while the LZF functions write into a caller's buffer and return the number of bytes
 * produced.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Engine/Scripts/Compression/CLZF2.h"
#include "Platform/Core/Exceptions.h"

using Korvashane::Engine::Compression::CLZF2;
using Bytes = std::vector<std::uint8_t>;

TEST(CLZF2Tests, HundredEqualBytesCompressToTheKnownNineBytes) {
    Bytes input(100, 0x41);
    auto compressed = CLZF2::Compress(input);
    // The exact bytes are compared because a round trip alone would still pass if both directions
    // changed together, leaving stored data unreadable.
    EXPECT_EQ(compressed, (Bytes{0x01, 0x41, 0x41, 0xE0, 87, 0x00, 0x01, 0x41, 0x41}));
    EXPECT_EQ(CLZF2::Decompress(compressed), input);
}

TEST(CLZF2Tests, ShortInputsAreLiteralRuns) {
    EXPECT_EQ(CLZF2::Compress(Bytes{7, 8}), (Bytes{1, 7, 8}));
    EXPECT_EQ(CLZF2::Compress(Bytes{7}), (Bytes{0, 7}));
    EXPECT_TRUE(CLZF2::Compress(Bytes{}).empty());
    EXPECT_TRUE(CLZF2::Decompress(Bytes{}).empty());
    EXPECT_EQ(CLZF2::Decompress(Bytes{0, 7}), Bytes{7});
}

TEST(CLZF2Tests, LongBackReferenceCopiesOverlappingBytes) {
    Bytes out(32);
    auto produced = CLZF2::LZFDecompress(Bytes{0x00, 0x09, 0xE0, 0x05, 0x00}, out);
    ASSERT_EQ(produced, 15);
    // The copy reads bytes it has itself just written, so it must go forward one byte at a time; a
    // block copy would pick up unset output.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], 9);
}

TEST(CLZF2Tests, RoundTripsRandomAndRepetitiveData) {
    std::mt19937 rng(12345);
    // The fixed seed makes a failure repeatable. The sizes step across 32 and go past 65,535.
    for (std::size_t size : {1u, 2u, 3u, 31u, 32u, 33u, 100u, 4096u, 70000u}) {
        Bytes noise(size), text;
        for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
        while (text.size() < size) {
            auto word = "bottle" + std::to_string(rng() % 40) + ",";
            text.insert(text.end(), word.begin(), word.end());
        }
        text.resize(size);
        for (const auto& input : {noise, text}) {
            auto compressed = CLZF2::Compress(input);
            ASSERT_FALSE(compressed.empty());
            EXPECT_EQ(CLZF2::Decompress(compressed), input) << size;
        }
        // Only the repetitive text has to shrink below half; noise need not shrink at all.
        if (size >= 4096) {
            EXPECT_LT(CLZF2::Compress(text).size(), text.size() / 2);
        }
    }
}

TEST(CLZF2Tests, CoreFunctionsAnswerZeroWhenTheOutputIsTooSmall) {
    Bytes input(100, 1);
    Bytes small(4);
    // Zero means the output did not fit, and no exception is thrown; the caller can retry with a
    // larger buffer.
    EXPECT_EQ(CLZF2::LZFCompress(input, small), 0);
    auto compressed = CLZF2::Compress(input);
    EXPECT_EQ(CLZF2::LZFDecompress(compressed, small), 0);
}

TEST(CLZF2Tests, CorruptOrTruncatedDataIsRefused) {
    Bytes out(64);
    EXPECT_EQ(CLZF2::LZFDecompress(Bytes{0x20, 0x00}, out), 0);  // reference before the start
    EXPECT_THROW(CLZF2::Decompress(Bytes{0x20, 0x00}), Platform::FormatException);
    for (const auto& bad : {Bytes{0x05, 1, 2}, Bytes{0x00, 1, 0xE0}, Bytes{0x00, 1, 0xE0, 3}, Bytes{0x00, 1, 0x20}}) {
        EXPECT_THROW(CLZF2::Decompress(bad), Platform::FormatException);
        // Input that stops in the middle of an item throws here too, unlike the bad reference
        // above, which the core function answers with 0.
        EXPECT_THROW(CLZF2::LZFDecompress(bad, out), Platform::FormatException);
    }
    EXPECT_THROW(CLZF2::LZFDecompress(Bytes{}, out), Platform::FormatException);

    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        Bytes junk(1 + rng() % 64);
        for (auto& b : junk) b = static_cast<std::uint8_t>(rng());
        try {
            auto result = CLZF2::Decompress(junk);
            // Junk may happen to decode, but its output stays bounded: 64 bytes give at most 64 *
            // 88 = 5632. Any exception other than FormatException fails the test.
            EXPECT_LE(result.size(), junk.size() * 88);
        } catch (const Platform::FormatException&) {
        }
    }
}
