#pragma once
// Reads a PropertyValue as a target type whatever the run-time kind of its value. Integers
// narrow by their low 32 bits and doubles truncate toward zero; a double outside the target
// range is refused rather than turned into an arbitrary number. Texts are parsed invariantly
// and read as 0 when they do not parse.
#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Core::Properties {

class PropertyValueCoercion {
public:
    static std::int32_t ToInt32(const PropertyValue& value);
    static std::int64_t ToInt64(const PropertyValue& value);
    static mpz_class ToBigInteger(const PropertyValue& value);
    static double ToDouble(const PropertyValue& value);
    static std::string ToText(const PropertyValue& value);

    // Stored numbers share one width, so their text order is their numeric order for values
    // that are not negative. A negative number keeps its sign in front of the zeros and so
    // reads back as itself. Texts longer than the width cannot be stored.
    static std::string ZeroFill(const std::string& numberText);

    static constexpr std::size_t StoredNumberWidth = 56;
};

}  // namespace Korvashane::Vesk::Core::Properties
