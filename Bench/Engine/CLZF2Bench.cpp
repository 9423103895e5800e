// LZF throughput on 1 MiB of saved game states (the JSON the game keeps per level).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Engine/Scripts/Compression/CLZF2.h"

using Korvashane::Engine::Compression::CLZF2;

namespace {

// Writes one bottle with 0 to 4 layers; with none, _content is an empty array. Layer ids are id *
// 10 + l, so bottle 3 holds 30, 31 and so on, and about one layer in four is hidden.
std::string Bottle(std::mt19937& rng, int id) {
    std::string text = "{\"_id\":";
    text.append(std::to_string(id)).append(",\"_volume\":4,\"_maxVolume\":4,\"_content\":[");
    int layers = static_cast<int>(rng() % 5);
    for (int l = 0; l < layers; ++l) {
        if (l) text.push_back(',');
        text.append("{\"_id\":").append(std::to_string(id * 10 + l)).append(",\"_colorId\":");
        text.append(std::to_string(rng() % 12)).append(",\"_volume\":").append(std::to_string(1 + rng() % 2));
        text.append(",\"_isHidden\":").append(rng() % 4 == 0 ? "true" : "false").append("}");
    }
    return text + "]}";
}

// The fixed seed makes the bytes the same in every run, so timings can be compared. Plain
// remainders are used because the standard fixes mt19937's output but not that of its
// distributions.
std::vector<std::uint8_t> GameStates() {
    std::mt19937 rng(2026);
    std::string json = "[";
    for (int level = 0; json.size() < (1u << 20); ++level) {
        std::string bottles;
        int count = 4 + static_cast<int>(rng() % 10);
        for (int b = 0; b < count; ++b) {
            if (b) bottles.push_back(',');
            bottles.append(Bottle(rng, b));
        }
        if (level) json.push_back(',');
        json.append("{\"_level\":{\"_index\":").append(std::to_string(level)).append(",\"_bottles\":[");
        // The same bottles go in twice, under _level and at the top, which gives the compressor
        // long repeats to find.
        json.append(bottles).append("]},\"_bottles\":[").append(bottles).append("],\"_addBottleHintsCount\":");
        json.append(std::to_string(rng() % 3)).append(",\"_isLevelCompleted\":false}");
    }
    json += "]";
    // The loop ends at or above 1 MiB, so this only cuts and never pads. The cut can fall inside
    // an object, which is fine for input treated as bytes.
    json.resize(1u << 20);
    return std::vector<std::uint8_t>(json.begin(), json.end());
}

// The ratio is compressed size over input size, so lower is better: 0.25 means a quarter.
void BM_CompressGameStateJson(benchmark::State& state) {
    auto input = GameStates();
    std::size_t produced = 0;
    for (auto _ : state) {
        auto out = CLZF2::Compress(input);
        produced = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    state.counters["ratio"] = static_cast<double>(produced) / static_cast<double>(input.size());
}
BENCHMARK(BM_CompressGameStateJson)->Unit(benchmark::kMillisecond);

void BM_DecompressGameStateJson(benchmark::State& state) {
    auto input = GameStates();
    // Compressed once outside the timed loop. Throughput counts the unpacked bytes, as in the
    // benchmark above, so the two rates compare directly.
    auto compressed = CLZF2::Compress(input);
    for (auto _ : state) {
        auto out = CLZF2::Decompress(compressed);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_DecompressGameStateJson)->Unit(benchmark::kMillisecond);

}  // namespace
