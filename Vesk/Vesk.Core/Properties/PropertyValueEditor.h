#pragma once
// Folds a new statistic value into the stored one by the statistic's update method. Every
// operation answers a new value; nothing changes in place. A sum that would leave the range
// of a 32-bit or 64-bit statistic is refused, so a count never wraps to a negative number.
#include "Vesk/Vesk.Core/Entities/GamePropertyUpdateMethod.h"
#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Core::Properties {

class PropertyValueEditor {
public:
    // Sum, Min and Max as below; Last answers the delta itself without any type check.
    static PropertyValue Update(const PropertyValue& value, const PropertyValue& delta,
                                Entities::GamePropertyUpdateMethod propertyUpdateMethod);

    static PropertyValue Sum(const PropertyValue& a, const PropertyValue& b);
    // Zero counts as no value yet: the minimum starts from the first non-zero value.
    static PropertyValue Min(const PropertyValue& a, const PropertyValue& b);
    static PropertyValue Max(const PropertyValue& a, const PropertyValue& b);

private:
    static void CheckSameType(const PropertyValue& a, const PropertyValue& b);
};

}  // namespace Korvashane::Vesk::Core::Properties
