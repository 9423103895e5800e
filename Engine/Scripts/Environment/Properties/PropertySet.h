#pragma once
// The typed property assets of an environment asset or a style, kind by kind.
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scripts/Environment/Properties/ArrayProperty.h"
#include "Engine/Scripts/Environment/Properties/AudioClipProperty.h"
#include "Engine/Scripts/Environment/Properties/BooleanProperty.h"
#include "Engine/Scripts/Environment/Properties/ColorProperty.h"
#include "Engine/Scripts/Environment/Properties/FloatProperty.h"
#include "Engine/Scripts/Environment/Properties/GradientProperty.h"
#include "Engine/Scripts/Environment/Properties/SpriteProperty.h"

namespace Korvashane::Engine::Environment::Properties {

struct PropertySet {
    std::vector<std::shared_ptr<const ColorProperty>> colors;
    std::vector<std::shared_ptr<const AudioClipProperty>> audioClips;
    std::vector<std::shared_ptr<const SpriteProperty>> sprites;
    std::vector<std::shared_ptr<const BooleanProperty>> booleans;
    std::vector<std::shared_ptr<const FloatProperty>> floats;
    std::vector<std::shared_ptr<const GradientProperty>> gradients;
    std::vector<std::shared_ptr<const ArrayProperty>> arrays;

    // The properties of every kind, kind by kind in the order colours, sound clips, sprites,
    // flags, numbers, gradients, object arrays, each kind in its asset order.
    std::vector<EnvironmentProperty> AllProperties() const;

    // Colours are "#RRGGBB" or "#RRGGBBAA"; a gradient is {"ColorKeys": [{"Time": t, "Color":
    // "#RRGGBB"}], "AlphaKeys": [{"Time": t, "Alpha": a}]}; sprites and sound clips are resource
    // paths; an object array is an array of resource paths.
    // Reads the arrays "Colors", "AudioClips", "Sprites", "Booleans", "Floats", "Gradients" and
    // "Arrays" of `document`, each of {"PropertyId": int, "Value": ..., "IncludeInEnvironment":
    // bool (default true)}. An entry that is malformed is left out with an error naming `what`.
    static PropertySet FromJson(const nlohmann::ordered_json& document, std::string_view what);
};

}  // namespace Korvashane::Engine::Environment::Properties
