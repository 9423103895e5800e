#pragma once
// A leaderboard row: the player (card, tournament, season, join time) and the statistic with
// its token and flag.
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerGameResultFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalTournamentPlayerGameStatisticsResult> {
public:
    LocalTournamentPlayerGameResultFromCursorMapper(
        std::shared_ptr<const Core::Properties::IEntryValueDeserializer> entryValueDeserializer,
        std::shared_ptr<PropertyTypeMapper> propertyTypeMapper);

    LocalTournamentPlayerGameStatisticsResult Map(const Core::Database::ICursor& cursor) override;

private:
    std::shared_ptr<const Core::Properties::IEntryValueDeserializer> _entryValueDeserializer;
    std::shared_ptr<PropertyTypeMapper> _propertyTypeMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
