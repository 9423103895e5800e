/*
 * Builds a statistics row value from a cursor over the statistics table joined with the games'
 * properties. The property's type id is resolved first, then the stored text is deserialized as
 * that type, and the result is wrapped with its ids, token and dirty flag.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/GamesPropertiesScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/UsersGamesStatisticsScheme.h"

namespace Korvashane::Vesk::Data::Users::Local {

using Core::Database::Scheme::GamesPropertiesScheme;
using Core::Database::Scheme::UsersGamesStatisticsScheme;

LocalUserGameStatisticsItemFromCursorMapper::LocalUserGameStatisticsItemFromCursorMapper(
    std::unique_ptr<Core::Properties::PropertyTypeFromEntryIdMapper> propertyTypeMapper,
    std::unique_ptr<Core::Properties::IEntryValueDeserializer> entryValueDeserializer)
    : _propertyTypeMapper(std::move(propertyTypeMapper)),
      _entryValueDeserializer(std::move(entryValueDeserializer)) {
    // The checks read the fields because the parameters have already been moved from and are null
    // by now.
    if (!_propertyTypeMapper)
        throw Platform::ArgumentNullException("propertyTypeMapper");
    if (!_entryValueDeserializer)
        throw Platform::ArgumentNullException("entryValueDeserializer");
}

LocalUserGameStatisticsItem LocalUserGameStatisticsItemFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    // This column comes from the joined properties table, so a query over the statistics table
    // alone can't feed this mapper.
    auto type = _propertyTypeMapper->Map(cursor.GetString(GamesPropertiesScheme::GamePropertyTypeId));
    auto value = _entryValueDeserializer->Deserialize(
        cursor.GetString(UsersGamesStatisticsScheme::GamePropertyValue), type);
    Core::Entities::UserGameStatisticsItem item(
        cursor.GetString(UsersGamesStatisticsScheme::UserId),
        cursor.GetString(UsersGamesStatisticsScheme::GameId),
        Core::Properties::GamePropertyValue(cursor.GetString(UsersGamesStatisticsScheme::GamePropertyId),
                                            std::move(value)));
    // The token is passed on as stored and isn't checked here; that is left to the authenticator.
    // Only a flag of exactly 1 counts as dirty.
    return LocalUserGameStatisticsItem(std::move(item), cursor.GetString(UsersGamesStatisticsScheme::Token),
                                       cursor.GetInt(UsersGamesStatisticsScheme::IsDirty) == 1);
}

}  // namespace Korvashane::Vesk::Data::Users::Local
