#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameResultFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerGameResultFromCursorMapper::LocalTournamentPlayerGameResultFromCursorMapper(
    std::shared_ptr<const Core::Properties::IEntryValueDeserializer> entryValueDeserializer,
    std::shared_ptr<PropertyTypeMapper> propertyTypeMapper)
    : _entryValueDeserializer(std::move(entryValueDeserializer)),
      _propertyTypeMapper(std::move(propertyTypeMapper)) {
    if (!_entryValueDeserializer)
        throw Platform::ArgumentNullException("entryValueDeserializer");
    if (!_propertyTypeMapper)
        throw Platform::ArgumentNullException("propertyTypeMapper");
}

LocalTournamentPlayerGameStatisticsResult LocalTournamentPlayerGameResultFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return LocalTournamentPlayerGameStatisticsResult(
        LocalTournamentPlayerFromCursorMapper::TournamentPlayerOfRow(cursor),
        LocalTournamentPlayerGameStatisticsItemFromCursorMapper::ItemOfRow(cursor, *_entryValueDeserializer,
                                                                           *_propertyTypeMapper));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
