/*
 * Sorts a gradient's keys once, then samples it at a given time. Evaluate runs colour keys and
 * alpha keys through Sample separately, so the two lists may differ in length and times. Sample
 * relies on the sorting done by the constructor.
 */
#include "Engine/Scripts/Environment/Properties/ColorGradient.h"

#include <algorithm>

namespace Korvashane::Engine::Environment::Properties {
namespace {

template <typename Key, typename Value, typename Lerp>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Value Key::*field, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().*field;
    if (time >= keys.back().time) return keys.back().*field;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 sampled at 0.3 give t = 0.1 / 0.4 = 0.25.
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return lerp(keys[i - 1].*field, keys[i].*field, t);
        }
    }
    // A NaN time fails every comparison above and gets the last key.
    return keys.back().*field;
}

}  // namespace

ColorGradient::ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    // Stable, so keys sharing a time keep the given order and a hard step keeps its direction.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Platform::Color ColorGradient::Evaluate(float time) const {
    Platform::Color color = Sample(_colorKeys, time, Platform::Color::White(), &ColorKey::color,
                                   [](const Platform::Color& a, const Platform::Color& b, float t) {
                                       return Platform::Color::LerpUnclamped(a, b, t);
                                   });
    // Replaces the alpha blended from the colour keys, so an AA part in a colour key has no
    // effect.
    color.a = Sample(_alphaKeys, time, 1.0f, &AlphaKey::alpha, [](float a, float b, float t) { return a + (b - a) * t; });
    return color;
}

}  // namespace Korvashane::Engine::Environment::Properties
