/*
 * Binds the themed-value template to a shared sprite pointer, so copies of the property share one
 * loaded picture.
 */
#pragma once
#include <memory>

#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"
#include "Platform/UI/Sprite.h"

namespace Korvashane::Engine::Environment::Properties {

class SpriteProperty final : public PropertyAsset<std::shared_ptr<Platform::UI::Sprite>> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
