#pragma once
// Which themed values a style changed.
#include <vector>

#include "Engine/Scripts/Environment/EnvironmentPropertyId.h"
#include "Engine/Scripts/Environment/StyleGroupId.h"

namespace Korvashane::Engine::Environment {

struct EnvironmentChangedEventArgs {
    StyleGroupId GroupId{};
    std::vector<EnvironmentPropertyId> PropertyIds;
};

}  // namespace Korvashane::Engine::Environment
