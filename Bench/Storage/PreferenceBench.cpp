// Saving a large preference store: the text is made on the writer thread in time linear in
// the number of keys, and the main thread's set and save cost it nothing of that.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Storage/PreferenceStore.h"

namespace {

using Platform::Storage::PreferenceStore;
using Clock = std::chrono::steady_clock;

std::filesystem::path BenchFolder() {
    const auto dir = std::filesystem::temp_directory_path() / "tessaline-preference-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// A store of `keys` entries of the three kinds, keyed as the game keys its entries.
std::unique_ptr<PreferenceStore> StoreOf(int keys) {
    const auto file = BenchFolder() / ("prefs-" + std::to_string(keys) + ".json");
    std::filesystem::remove(file);
    auto store = std::make_unique<PreferenceStore>(file);
    char key[48];
    for (int i = 0; i < keys; ++i) {
        std::snprintf(key, sizeof key, "kv-tl-f-g-entry-%06d", i);
        switch (i % 3) {
            case 0: store->SetInt(key, i); break;
            case 1: store->SetFloat(key, static_cast<float>(i) / 7.0f); break;
            default: store->SetString(key, "value of entry " + std::to_string(i)); break;
        }
    }
    return store;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Seconds of one whole save (text made and written), the best of a few.
double FlushSeconds(PreferenceStore& store) {
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        store.SetInt("kv-tl-f-g-coins", round);
        const auto start = Clock::now();
        store.Flush();
        best = std::min(best, Seconds(Clock::now() - start));
    }
    return best;
}

// 300 frames that each set a value and save, as the game's counters do, while the writer
// thread makes and writes the text: the main thread's total and its worst frame.
struct Frames {
    double total = 0;
    double worst = 0;
};

Frames SetAndSaveFrames(PreferenceStore& store) {
    Frames frames;
    for (int frame = 0; frame < 300; ++frame) {
        const auto start = Clock::now();
        store.SetInt("kv-tl-f-g-coins", frame);
        store.Save();
        (void)store.GetInt("kv-tl-f-g-coins");
        (void)store.FilePath();
        const auto spent = Seconds(Clock::now() - start);
        frames.total += spent;
        frames.worst = std::max(frames.worst, spent);
    }
    store.Flush();
    return frames;
}

void SaveOf60000Keys(benchmark::State& state) {
    Platform::Log::SetStderrEnabled(false);
    auto small = StoreOf(6'000);
    auto large = StoreOf(60'000);
    double smallFlush = 0, largeFlush = 0;
    Frames frames;
    for (auto _ : state) {
        smallFlush = FlushSeconds(*small);
        largeFlush = FlushSeconds(*large);
        frames = SetAndSaveFrames(*large);
    }
    const double ratio = largeFlush / smallFlush;
    state.counters["flush_6000_ms"] = smallFlush * 1e3;
    state.counters["flush_60000_ms"] = largeFlush * 1e3;
    state.counters["ratio"] = ratio;
    state.counters["main_thread_300_frames_ms"] = frames.total * 1e3;
    state.counters["worst_frame_ms"] = frames.worst * 1e3;
    std::printf("save of 60,000 keys: linear (aim: 60,000 vs 6,000 keys at most 15x): %.1fx "
                "(%.1f ms vs %.1f ms on the writer thread)\n",
                ratio, largeFlush * 1e3, smallFlush * 1e3);
    std::printf("save of 60,000 keys: 300 frames of set + save on the main thread (aim: under 10 ms in all): "
                "%.3f ms, the worst frame %.3f ms\n",
                frames.total * 1e3, frames.worst * 1e3);
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(SaveOf60000Keys)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
