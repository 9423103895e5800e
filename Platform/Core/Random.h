#pragma once
// The game's one shared source of randomness. Everything that draws goes through it, so a
// test can seed it or replace it with a scripted source and get the same draws every run.
#include <cstdint>
#include <memory>
#include <random>

namespace Platform {

// A source of uniform draws. Implementations need not be thread-safe: Random serialises calls.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
    // A number between min and max, both included (either order).
    virtual float Range(float min, float max) = 0;
    // A number in [0, 1], both included.
    virtual float Value() = 0;
};

// The default source: a 32-bit Mersenne twister.
class MersenneRandomSource final : public IRandomSource {
public:
    explicit MersenneRandomSource(std::uint32_t seed);
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

private:
    std::mt19937 _engine;
};

class Random {
public:
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    static float Range(float min, float max);
    static float Value();

    // Restarts the default source from this seed (replacing any injected source).
    static void SetSeed(std::uint32_t seed);
    // Null puts back a default source seeded from the system.
    static void SetSource(std::shared_ptr<IRandomSource> source);
    static std::shared_ptr<IRandomSource> Source();
};

}  // namespace Platform
