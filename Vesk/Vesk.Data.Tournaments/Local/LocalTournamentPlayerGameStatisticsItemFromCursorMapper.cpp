#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerGameStatisticsItemFromCursorMapper::
    LocalTournamentPlayerGameStatisticsItemFromCursorMapper(
        std::shared_ptr<const Core::Properties::IEntryValueDeserializer> entryValueDeserializer,
        std::shared_ptr<PropertyTypeMapper> propertyTypeMapper)
    : _entryValueDeserializer(std::move(entryValueDeserializer)),
      _propertyTypeMapper(std::move(propertyTypeMapper)) {
    if (!_entryValueDeserializer)
        throw Platform::ArgumentNullException("entryValueDeserializer");
    if (!_propertyTypeMapper)
        throw Platform::ArgumentNullException("propertyTypeMapper");
}

LocalTournamentPlayerGameStatisticsItem LocalTournamentPlayerGameStatisticsItemFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return ItemOfRow(cursor, *_entryValueDeserializer, *_propertyTypeMapper);
}

LocalTournamentPlayerGameStatisticsItem LocalTournamentPlayerGameStatisticsItemFromCursorMapper::ItemOfRow(
    const Core::Database::ICursor& cursor,
    const Core::Properties::IEntryValueDeserializer& entryValueDeserializer,
    PropertyTypeMapper& propertyTypeMapper) {
    auto type = propertyTypeMapper.Map(cursor.GetString("GAME_PROPERTY_TYPE_ID"));
    auto value = entryValueDeserializer.Deserialize(cursor.GetString("GAME_PROPERTY_VALUE"), type);
    Core::Entities::UserGameStatisticsItem statistic(
        cursor.GetString("USER_ID"), cursor.GetString("GAME_ID"),
        Core::Properties::GamePropertyValue(cursor.GetString("GAME_PROPERTY_ID"), std::move(value)));
    Core::Entities::TournamentPlayerGameStatisticsItem item(
        std::move(statistic), cursor.GetString("TOURNAMENT_ID"), cursor.GetString("TOURNAMENT_SEASON_ID"));
    return LocalTournamentPlayerGameStatisticsItem(std::move(item), cursor.GetString("TOKEN"),
                                                   cursor.GetInt("IS_DIRTY") == 1);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
