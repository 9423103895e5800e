#pragma once
// A statistic value tagged with the id of its statistic.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Core::Properties {

class GamePropertyValue {
public:
    GamePropertyValue() = default;
    GamePropertyValue(std::string gamePropertyId, Properties::PropertyValue propertyValue);

    const std::string& GamePropertyId() const { return _gamePropertyId; }
    const Properties::PropertyValue& PropertyValue() const { return _propertyValue; }

    // Id and value are compared; the hash covers the id only, so values of one statistic
    // share a bucket.
    bool operator==(const GamePropertyValue& other) const;
    std::int32_t GetHashCode() const;
    // "'{id}', '{value text form}'".
    std::string ToString() const;

private:
    std::string _gamePropertyId;
    Properties::PropertyValue _propertyValue;
};

}  // namespace Korvashane::Vesk::Core::Properties
