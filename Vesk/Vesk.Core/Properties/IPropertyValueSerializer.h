/*
 * Abstract contract for writing a PropertyValue out; TResult is the output form, such as
 * DocumentValue for cloud documents.
 */
#pragma once
#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Core::Properties {

template <typename TResult>
class IPropertyValueSerializer {
public:
    virtual ~IPropertyValueSerializer() = default;
    virtual TResult Serialize(const PropertyValue& propertyValue) const = 0;
};

}  // namespace Korvashane::Vesk::Core::Properties
