#pragma once
// A TOURNAMENTS_PLAYERS row joined with its user's card (NAME, AVATAR, COUNTRY).
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayer.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalTournamentPlayer> {
public:
    LocalTournamentPlayer Map(const Core::Database::ICursor& cursor) override;
    // The player card and entry of the row, shared with the leaderboard rows.
    static Core::Entities::TournamentPlayer TournamentPlayerOfRow(const Core::Database::ICursor& cursor);
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
