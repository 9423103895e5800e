#pragma once
// Reads a statistic value from a field of a cloud document. TDocument is the cloud layer's
// document type; the core only needs its typed read GetValue(path, defaultValue), chosen by
// the type of the default.
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Core::Properties {

template <typename TDocument>
class IDocumentValueDeserializer {
public:
    virtual ~IDocumentValueDeserializer() = default;
    virtual PropertyValue Deserialize(const TDocument& document, const std::string& path,
                                      GamePropertyType propertyType) = 0;
};

}  // namespace Korvashane::Vesk::Core::Properties
