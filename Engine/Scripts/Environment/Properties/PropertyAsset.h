/*
 * Pairs a property id with a typed value and hands it on with the type erased. The value can be
 * read as T, as a std::any, or as part of the EnvironmentProperty that PropertySet collects.
 */
#pragma once
// A themed value of one kind, as an environment asset or a style holds it.
#include <any>
#include <utility>

#include "Engine/Scripts/Environment/EnvironmentProperty.h"

namespace Korvashane::Engine::Environment::Properties {

template <typename T>
class PropertyAsset {
public:
    PropertyAsset() = default;
    PropertyAsset(EnvironmentPropertyId propertyId, T value, bool includeInEnvironment = true)
        : _propertyId(propertyId), _value(std::move(value)), _includeInEnvironment(includeInEnvironment) {}
    virtual ~PropertyAsset() = default;

    EnvironmentPropertyId PropertyId() const { return _propertyId; }
    const T& Value() const { return _value; }
    bool IncludeInEnvironment() const { return _includeInEnvironment; }

    EnvironmentPropertyId GetPropertyId() const { return _propertyId; }
    // The std::any holds a copy typed exactly T, and std::any_cast matches only that type: a float
    // cannot be taken out as a double.
    std::any GetValue() const { return _value; }
    EnvironmentProperty GetEnvironmentProperty() const { return EnvironmentProperty(_propertyId, _value); }

private:
    EnvironmentPropertyId _propertyId{};
    T _value{};
    bool _includeInEnvironment = true;
};

}  // namespace Korvashane::Engine::Environment::Properties
