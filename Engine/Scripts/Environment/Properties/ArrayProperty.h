#pragma once
// An array of engine objects, each named by its resource path.
#include <string>
#include <vector>

#include "Engine/Scripts/Environment/Properties/PropertyAsset.h"

namespace Korvashane::Engine::Environment::Properties {

class ArrayProperty final : public PropertyAsset<std::vector<std::string>> {
public:
    using PropertyAsset::PropertyAsset;
};

}  // namespace Korvashane::Engine::Environment::Properties
