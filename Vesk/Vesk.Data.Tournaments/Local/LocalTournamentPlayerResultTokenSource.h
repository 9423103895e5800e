#pragma once
// The guarded fields of a season result row: "{tournament}-{season}-{state number}", the
// state numbered from 1 (Pending 1 ... Unknown 5). Part of the stored format; the user id is
// left out.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerResultTokenSource {
public:
    LocalTournamentPlayerResultTokenSource(
        std::string tournamentId, std::string tournamentSeasonId,
        Core::Entities::TournamentPlayerResultState tournamentPlayerResultState);

    // The state's value plus one; a state outside the five raises NotImplementedException.
    static std::int32_t ConvertResultStateToInt(Core::Entities::TournamentPlayerResultState state);

    bool operator==(const LocalTournamentPlayerResultTokenSource& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    Core::Entities::TournamentPlayerResultState _tournamentPlayerResultState;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
