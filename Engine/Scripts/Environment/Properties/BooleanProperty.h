/*
 * Binds the themed-value template to bool, for the true-or-false entries that
 * PropertySet::FromJson reads.
 */
#pragma once
#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"

namespace Korvashane::Engine::Environment::Properties {

class BooleanProperty final : public PropertyAsset<bool> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
