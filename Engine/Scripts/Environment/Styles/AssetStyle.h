#pragma once
// A style whose values are read from its asset (a PropertySet with "GroupId" and
// "IncludeInBuild").
#include "Engine/Scripts/Environment/Properties/PropertySet.h"
#include "Engine/Scripts/Environment/Styles/Style.h"

namespace Korvashane::Engine::Environment::Styles {

class AssetStyle final : public Style {
public:
    AssetStyle(StyleGroupId groupId, bool includeInBuild, Properties::PropertySet properties)
        : Style(groupId, includeInBuild), _properties(std::move(properties)) {}

    std::vector<EnvironmentProperty> GetEnvironmentProperties() const override {
        return _properties.AllProperties();
    }

private:
    Properties::PropertySet _properties;
};

}  // namespace Korvashane::Engine::Environment::Styles
