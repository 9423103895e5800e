#pragma once
// A colour that changes along 0..1: colour keys and alpha keys, each sorted by time, blended
// linearly between neighbouring keys and held flat before the first and after the last.
#include <vector>

#include "Platform/Core/Color.h"

namespace Korvashane::Engine::Environment::Properties {

class ColorGradient {
public:
    struct ColorKey {
        Platform::Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    ColorGradient() = default;
    // Keys are sorted by time here; without colour keys the colour is white, without alpha keys
    // the alpha is 1.
    ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }

    Platform::Color Evaluate(float time) const;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace Korvashane::Engine::Environment::Properties
