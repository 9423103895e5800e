#pragma once
// The text a statistic value is stored as in GAME_PROPERTY_VALUE: numbers zero-filled to 56
// characters (doubles with exactly 5 decimals), texts unchanged.
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValueSerializer.h"

namespace Korvashane::Vesk::Core::Properties {

class PropertyValueToEntryValueSerializer : public PropertyValueSerializer<std::string> {
public:
    std::string Serialize(const PropertyValue& propertyValue) const override;
};

}  // namespace Korvashane::Vesk::Core::Properties
