#pragma once
// The base themed values, read from the resource "Environment/EnvironmentAsset" (JSON; its
// layout is PropertySet's).
#include <memory>
#include <string_view>

#include "Engine/Scripts/Environment/Properties/PropertySet.h"

namespace Korvashane::Engine::Environment {

class EnvironmentAsset {
public:
    static constexpr std::string_view ResourcePath = "Environment/EnvironmentAsset";

    // Reads the resource anew on every call; none, with an error in the log, when it is missing.
    static std::shared_ptr<const EnvironmentAsset> Instance();

    explicit EnvironmentAsset(Properties::PropertySet properties) : _properties(std::move(properties)) {}

    const auto& Colors() const { return _properties.colors; }
    const auto& AudioClips() const { return _properties.audioClips; }
    const auto& Sprites() const { return _properties.sprites; }
    const auto& Gradients() const { return _properties.gradients; }
    const auto& Booleans() const { return _properties.booleans; }
    const auto& Floats() const { return _properties.floats; }
    const auto& Arrays() const { return _properties.arrays; }
    const Properties::PropertySet& Properties() const { return _properties; }

private:
    Properties::PropertySet _properties;
};

}  // namespace Korvashane::Engine::Environment
