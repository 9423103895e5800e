#pragma once
// A missing or unreadable field reads as the type's zero (the document's typed read logs
// why); a big integer is read from its text, zero when the text is not a number.
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Properties/IDocumentValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/InvariantNumbers.h"

namespace Korvashane::Vesk::Core::Properties {

template <typename TDocument>
class DocumentValueDeserializer final : public IDocumentValueDeserializer<TDocument> {
public:
    PropertyValue Deserialize(const TDocument& document, const std::string& path,
                              GamePropertyType propertyType) override {
        switch (propertyType) {
            case GamePropertyType::Integer:
                return PropertyValue(propertyType,
                                     document.GetValue(path, std::int32_t{0}));
            case GamePropertyType::Long:
                return PropertyValue(propertyType,
                                     document.GetValue(path, std::int64_t{0}));
            case GamePropertyType::BigInteger: {
                auto text = document.GetValue(path, std::string());
                return PropertyValue(propertyType,
                                     InvariantNumbers::TryParseBigInteger(text).value_or(mpz_class(0)));
            }
            case GamePropertyType::Double:
                return PropertyValue(propertyType, document.GetValue(path, 0.0));
            case GamePropertyType::String:
                return PropertyValue(propertyType,
                                     document.GetValue(path, std::string()));
        }
        throw Platform::NotImplementedException(
            fmt::format("{0} is not supported!", Entities::ToString(propertyType)));
    }
};

}  // namespace Korvashane::Vesk::Core::Properties
