/*
 * Float RGBA arithmetic usable at compile time, plus conversions to and from bytes and text. The
 * operators act on all four channels, alpha included, and do not clamp, so intermediate results
 * may leave 0..1.
 */
#pragma once
// A colour with float channels in 0..1 (values outside are kept; drawing clamps).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A t outside 0..1 extrapolates: from black to white, t = 1.5 gives 1.5 in r, g and b, while
    // alpha stays 1.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Alpha is 0 here, unlike a default-constructed colour, which is opaque black.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); none when malformed.
    static std::optional<Color> FromHex(std::string_view text);
    // Channel as a byte, clamped and rounded.
    static std::uint8_t ToByte(float channel);
    std::string ToString() const;
};

}  // namespace Platform
