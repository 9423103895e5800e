/*
 * Binds the themed-value template to Platform::Color; PropertySet::FromJson fills it from the hex
 * strings under "Colors".
 */
#pragma once
#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"
#include "Platform/Core/Color.h"

namespace Korvashane::Engine::Environment::Properties {

class ColorProperty final : public PropertyAsset<Platform::Color> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
