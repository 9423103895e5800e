#pragma once
// A USERS_GAMES_STATISTICS row joined with its property's type id. An unknown type id
// fails the read with the type mapper's error.
#include <memory>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Properties/IEntryValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyTypeFromEntryIdMapper.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUserGameStatisticsItemFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalUserGameStatisticsItem> {
public:
    LocalUserGameStatisticsItemFromCursorMapper(
        std::unique_ptr<Core::Properties::PropertyTypeFromEntryIdMapper> propertyTypeMapper,
        std::unique_ptr<Core::Properties::IEntryValueDeserializer> entryValueDeserializer);

    LocalUserGameStatisticsItem Map(const Core::Database::ICursor& cursor) override;

private:
    std::unique_ptr<Core::Properties::PropertyTypeFromEntryIdMapper> _propertyTypeMapper;
    std::unique_ptr<Core::Properties::IEntryValueDeserializer> _entryValueDeserializer;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
