#pragma once
// The guarded fields of a tournament statistics row. Its text form is hashed into the row's
// token, so it is part of the stored format: "{tournament}-{season}-{game}-{property}-{value}"
// with the value in its own invariant text (PropertyValue::ValueText: integers in decimal
// digits, doubles in their shortest round-trip form such as "2.5", texts unchanged). The user
// id is left out: a token made for one player is valid for another on the same device.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerGameStatisticsItemTokenSource {
public:
    LocalTournamentPlayerGameStatisticsItemTokenSource(std::string tournamentId,
                                                       std::string tournamentSeasonId, std::string gameId,
                                                       std::string gamePropertyId,
                                                       Core::Properties::PropertyValue propertyValue);

    bool operator==(const LocalTournamentPlayerGameStatisticsItemTokenSource& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::string _gameId;
    std::string _gamePropertyId;
    Core::Properties::PropertyValue _propertyValue;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
