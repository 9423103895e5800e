#pragma once
// Reads a stored GAME_PROPERTY_VALUE text back as a value of the statistic's type. Leading
// zeros and a leading sign are accepted; a number that does not parse reads as the type's
// zero, so a damaged row never stops a read.
#include "Vesk/Vesk.Core/Properties/IEntryValueDeserializer.h"

namespace Korvashane::Vesk::Core::Properties {

class EntryValueDeserializer : public IEntryValueDeserializer {
public:
    PropertyValue Deserialize(const std::string& serializedValue,
                              GamePropertyType propertyType) const override;
};

}  // namespace Korvashane::Vesk::Core::Properties
