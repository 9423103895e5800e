#pragma once
// A TOURNAMENTS_PLAYERS_GAMES_STATISTICS row joined with its property's GAME_PROPERTY_TYPE_ID.
// An unknown type id fails the read with the type mapper's error; a value that does not parse
// reads as the type's zero.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/GamePropertyType.h"
#include "Vesk/Vesk.Core/Properties/IEntryValueDeserializer.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using PropertyTypeMapper = Core::IMapper<std::string, Core::Entities::GamePropertyType>;

class LocalTournamentPlayerGameStatisticsItemFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalTournamentPlayerGameStatisticsItem> {
public:
    LocalTournamentPlayerGameStatisticsItemFromCursorMapper(
        std::shared_ptr<const Core::Properties::IEntryValueDeserializer> entryValueDeserializer,
        std::shared_ptr<PropertyTypeMapper> propertyTypeMapper);

    LocalTournamentPlayerGameStatisticsItem Map(const Core::Database::ICursor& cursor) override;
    // The statistics item and its row token and flag, shared with the leaderboard rows.
    static LocalTournamentPlayerGameStatisticsItem ItemOfRow(
        const Core::Database::ICursor& cursor,
        const Core::Properties::IEntryValueDeserializer& entryValueDeserializer,
        PropertyTypeMapper& propertyTypeMapper);

private:
    std::shared_ptr<const Core::Properties::IEntryValueDeserializer> _entryValueDeserializer;
    std::shared_ptr<PropertyTypeMapper> _propertyTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
