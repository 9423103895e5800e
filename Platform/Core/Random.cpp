#include "Platform/Core/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Platform {
namespace {

struct RandomState {
    std::mutex mutex;
    std::shared_ptr<IRandomSource> source;
};

RandomState& State() {
    static RandomState state;
    return state;
}

std::uint32_t SystemSeed() {
    std::random_device device;
    return device();
}

// Called with the state's lock held.
IRandomSource& CurrentSource(RandomState& state) {
    if (!state.source) state.source = std::make_shared<MersenneRandomSource>(SystemSeed());
    return *state.source;
}

}  // namespace

MersenneRandomSource::MersenneRandomSource(std::uint32_t seed) : _engine(seed) {}

std::int32_t MersenneRandomSource::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span may exceed INT32_MAX (e.g. INT32_MIN..INT32_MAX), so work in 64 bits.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Our own mapping (multiply, reject the biased remainder) rather than a standard
    // distribution, whose draws differ between standard libraries: a seed replays the same
    // game on every platform.
    std::uint64_t product = static_cast<std::uint64_t>(_engine()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const auto threshold = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % span);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(_engine()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                     static_cast<std::int64_t>(product >> 32));
}

float MersenneRandomSource::Range(float min, float max) {
    const double t = Value();
    const double value = min + (static_cast<double>(max) - min) * t;
    // Rounding must not step outside the range the caller asked for.
    const double low = std::fmin(min, max);
    const double high = std::fmax(min, max);
    return static_cast<float>(std::clamp(value, low, high));
}

float MersenneRandomSource::Value() {
    // Dividing by 2^32 - 1 reaches both ends of [0, 1].
    const double draw = static_cast<double>(_engine()) / 4294967295.0;
    return static_cast<float>(draw);
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return CurrentSource(state).Range(minInclusive, maxExclusive);
}

float Random::Range(float min, float max) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return CurrentSource(state).Range(min, max);
}

float Random::Value() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return CurrentSource(state).Value();
}

void Random::SetSeed(std::uint32_t seed) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.source = std::make_shared<MersenneRandomSource>(seed);
}

void Random::SetSource(std::shared_ptr<IRandomSource> source) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.source = source ? std::move(source) : std::make_shared<MersenneRandomSource>(SystemSeed());
}

std::shared_ptr<IRandomSource> Random::Source() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    CurrentSource(state);
    return state.source;
}

}  // namespace Platform
