/*
 * Computes easing curves, rounding to a step, single-channel colour changes, a brightness value
 * and a dotted object path. The functions are independent and share no state. Colours arrive by
 * value, so the caller's colour is untouched.
 */
#include "Engine/Scripts/Extentions/MiscExtentions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::Extentions {
namespace {

float ZeroIfNan(float value) { return std::isnan(value) ? 0.0f : value; }

}  // namespace

float MiscExtentions::InterpolateAccelerate(float input, float factor) {
    if (factor == 1.0f) return input * input;
    return static_cast<float>(std::pow(static_cast<double>(input), 2.0 * static_cast<double>(factor)));
}

float MiscExtentions::InterpolateDecelerate(float input, float factor) {
    float result;
    if (factor == 1.0f) {
        result = 1.0f - (1.0f - input) * (1.0f - input);
    } else {
        result = 1.0f - static_cast<float>(std::pow(static_cast<double>(1.0f - input), 2.0 * static_cast<double>(factor)));
    }
    // A negative base has no real power for a fractional exponent: input 1.5 with factor 0.75 asks
    // for -0.5 to the power 1.5, and the result becomes 0.
    return ZeroIfNan(result);
}

float MiscExtentions::InterpolateAccelerateDeccelerate(float t) {
    float shifted = t + 1.0f;
    // The shift by 1 starts the cosine at its minimum: t = 0 gives -0.5 and ends as 0, t = 0.5
    // gives 0.5, and t = 1 gives 1.
    double half = std::cos(static_cast<double>(shifted) * std::numbers::pi) * 0.5;
    return ZeroIfNan(static_cast<float>(half) + 0.5f);
}

float MiscExtentions::InterpolateDeccelerateAccelerate(float t) {
    float a = ZeroIfNan(1.0f - (1.0f - t) * (1.0f - t));
    float b = t * t;
    // Blends from the decelerating curve a to the accelerating curve b, with b itself as the
    // weight, capped at 1 so that t above 1 follows b alone. For t = 0.5, a is 0.75 and b is 0.25,
    // giving 0.75 + 0.25 * -0.5 = 0.625.
    return ZeroIfNan(a + std::min(b, 1.0f) * (b - a));
}

float MiscExtentions::Round(float target, float roundBase) {
    // nearbyint follows the default rounding mode: halves go to the even neighbour.
    if (roundBase == 0.0f) return std::nearbyint(target);
    float steps = target / roundBase;
    // With base 5, 7.5 is 1.5 steps and becomes 10, while 12.5 is 2.5 steps and also becomes 10.
    return std::nearbyint(steps) * roundBase;
}

Platform::Color MiscExtentions::SetR(Platform::Color colour, const std::function<float(float)>& function) {
    colour.r = function(colour.r);
    return colour;
}

Platform::Color MiscExtentions::SetG(Platform::Color colour, const std::function<float(float)>& function) {
    colour.g = function(colour.g);
    return colour;
}

Platform::Color MiscExtentions::SetB(Platform::Color colour, const std::function<float(float)>& function) {
    colour.b = function(colour.b);
    return colour;
}

Platform::Color MiscExtentions::SetA(Platform::Color colour, const std::function<float(float)>& function) {
    colour.a = function(colour.a);
    return colour;
}

std::string MiscExtentions::GetHierarchyName(const Platform::GameObject& node, const std::string& baseName) {
    // No separator follows baseName, and the path runs from leaf to root: base "ui:" with Button
    // under Panel gives "ui:Button.Panel".
    std::string name = baseName + node.Name();
    for (auto* parent = node.Parent(); parent; parent = parent->Parent()) name += "." + parent->Name();
    return name;
}

float MiscExtentions::Lumens(Platform::Color colour) {
    float red = colour.r * 0.3f;
    float green = colour.g * 0.59f;
    float blue = colour.b * 0.11f;
    return (red + green) + blue;
}

}  // namespace Korvashane::Engine::Extentions
