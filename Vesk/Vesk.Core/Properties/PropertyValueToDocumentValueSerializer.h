#pragma once
// The cloud document field of a statistic value: Integer as a 32-bit integer, Long as a
// 64-bit integer, Double as a double, String as its text and BigInteger as its decimal text
// zero-filled to 56 characters.
#include "Vesk/Vesk.Core/Properties/DocumentValue.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueSerializer.h"

namespace Korvashane::Vesk::Core::Properties {

class PropertyValueToDocumentValueSerializer : public PropertyValueSerializer<DocumentValue> {
public:
    DocumentValue Serialize(const PropertyValue& propertyValue) const override;
};

}  // namespace Korvashane::Vesk::Core::Properties
