/*
 * Abstract contract that turns a stored text back into a PropertyValue; the caller passes the
 * wanted type along with the text.
 */
#pragma once
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Core::Properties {

class IEntryValueDeserializer {
public:
    virtual ~IEntryValueDeserializer() = default;
    virtual PropertyValue Deserialize(const std::string& serializedValue,
                                      GamePropertyType propertyType) const = 0;
};

}  // namespace Korvashane::Vesk::Core::Properties
