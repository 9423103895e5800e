/*
 * Reads one statistic out of a cloud document and wraps it as an entity. Map hands the document,
 * the path and the property's type to the injected deserializer, then pairs the value with the
 * property's id, the user id and the game type id. The shared deserializer is the mapper's only
 * field, set once in the constructor.
 */
#pragma once
// A user's statistic from a cloud document: the value at the statistic's path, read by the
// statistic's type and tagged with its id.
#include <memory>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"
#include "Vesk/Vesk.Core/Properties/IDocumentValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/UserGameStatisticsItemMapperArgs.h"

namespace Korvashane::Vesk::Core::Properties {

template <typename TDocument>
class UserGameStatisticsItemMapper final
    : public IMapper<UserGameStatisticsItemMapperArgs<TDocument>, Entities::UserGameStatisticsItem> {
public:
    explicit UserGameStatisticsItemMapper(std::shared_ptr<IDocumentValueDeserializer<TDocument>> deserializer)
        : _deserializer(std::move(deserializer)) {
        // Tests the member, because the parameter was already moved from in the initializer list.
        if (!_deserializer)
            throw Platform::ArgumentNullException("deserializer");
    }

    Entities::UserGameStatisticsItem Map(const UserGameStatisticsItemMapperArgs<TDocument>& args) override {
        // The document is dereferenced below, so a null pointer has to be refused first.
        if (!args.Document)
            throw Platform::ArgumentNullException("Document");
        // The type comes from the property, not from the document, so the property decides how the
        // stored field is read.
        auto value = _deserializer->Deserialize(*args.Document, args.GameStatisticsPropertyPath,
                                                args.GameProperty.Type());
        return Entities::UserGameStatisticsItem(args.UserId, args.GameTypeId,
                                                GamePropertyValue(args.GameProperty.Id(), std::move(value)));
    }

private:
    std::shared_ptr<IDocumentValueDeserializer<TDocument>> _deserializer;
};

}  // namespace Korvashane::Vesk::Core::Properties
