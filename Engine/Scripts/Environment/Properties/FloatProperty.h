/*
 * Binds the themed-value template to float; whole JSON numbers land here as floats too.
 */
#pragma once
#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"

namespace Korvashane::Engine::Environment::Properties {

class FloatProperty final : public PropertyAsset<float> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
