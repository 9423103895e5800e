#pragma once
// One themed value under its id. The value's kind depends on the asset it came from.
#include <any>
#include <utility>

#include "Engine/Scripts/Environment/EnvironmentPropertyId.h"

namespace Korvashane::Engine::Environment {

class EnvironmentProperty {
public:
    EnvironmentProperty() = default;
    EnvironmentProperty(EnvironmentPropertyId propertyId, std::any value)
        : _propertyID(propertyId), _value(std::move(value)) {}

    EnvironmentPropertyId GetPropertyId() const { return _propertyID; }
    const std::any& GetValue() const { return _value; }

private:
    EnvironmentPropertyId _propertyID{};
    std::any _value;
};

}  // namespace Korvashane::Engine::Environment
