#pragma once
// A sound clip, named by its resource path (the platform plays clips by path).
#include <string>

#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"

namespace Korvashane::Engine::Environment::Properties {

struct AudioClip {
    std::string Path;
    bool operator==(const AudioClip&) const = default;
};

class AudioClipProperty final : public PropertyAsset<AudioClip> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
