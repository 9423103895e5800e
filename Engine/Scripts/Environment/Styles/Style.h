#pragma once
// A set of themed values that overrides the base values of its group when applied.
#include <vector>

#include "Engine/Scripts/Environment/EnvironmentProperty.h"
#include "Engine/Scripts/Environment/StyleGroupId.h"

namespace Korvashane::Engine::Environment::Styles {

class Style {
public:
    Style(StyleGroupId groupId, bool includeInBuild) : _groupId(groupId), _includeInBuild(includeInBuild) {}
    virtual ~Style() = default;

    StyleGroupId GroupId() const { return _groupId; }
    bool IncludeInBuild() const { return _includeInBuild; }

    virtual std::vector<EnvironmentProperty> GetEnvironmentProperties() const = 0;

private:
    StyleGroupId _groupId{};
    bool _includeInBuild = true;
};

}  // namespace Korvashane::Engine::Environment::Styles
