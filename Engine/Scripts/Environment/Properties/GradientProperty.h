/*
 * Binds the themed-value template to ColorGradient, so a whole set of colour and alpha keys
 * travels as one value.
 */
#pragma once
#include "Engine/Scripts/Environment/Properties/ColorGradient.h"
#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"

namespace Korvashane::Engine::Environment::Properties {

class GradientProperty final : public PropertyAsset<ColorGradient> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
