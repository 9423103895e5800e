#pragma once
// Easing curves for animations (input: progress, normally 0 to 1), rounding and colour helpers.
#include <functional>
#include <string>

#include "Platform/Core/Color.h"

namespace Platform {
class GameObject;
}

namespace Korvashane::Engine::Extentions {

class MiscExtentions {
public:
    // input to the power 2 * factor; exactly input * input for factor 1.
    static float InterpolateAccelerate(float input, float factor = 1);
    // 1 - (1 - input) to the power 2 * factor; not-a-number becomes 0.
    static float InterpolateDecelerate(float input, float factor = 1);
    // cos((t + 1) * pi) / 2 + 0.5: slow at both ends; not-a-number becomes 0.
    static float InterpolateAccelerateDeccelerate(float t);
    static float InterpolateDeccelerateAccelerate(float t);
    // The nearest multiple of roundBase, halves to the even neighbour. A base of 0 rounds to
    // a whole number.
    static float Round(float target, float roundBase);

    // A copy of the colour with one channel replaced by the function of its old value.
    static Platform::Color SetR(Platform::Color colour, const std::function<float(float)>& function);
    static Platform::Color SetG(Platform::Color colour, const std::function<float(float)>& function);
    static Platform::Color SetB(Platform::Color colour, const std::function<float(float)>& function);
    static Platform::Color SetA(Platform::Color colour, const std::function<float(float)>& function);
    // baseName, the node's name, then "." and each ancestor's name up to the root.
    static std::string GetHierarchyName(const Platform::GameObject& node, const std::string& baseName);
    // Perceived brightness; alpha is ignored.
    static float Lumens(Platform::Color colour);
};

}  // namespace Korvashane::Engine::Extentions
