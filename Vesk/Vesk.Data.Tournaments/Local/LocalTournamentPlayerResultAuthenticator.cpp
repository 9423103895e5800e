#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultTokenSource.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

namespace {
LocalTournamentPlayerResultTokenSource SourceOf(const Core::Entities::TournamentPlayerResult& result) {
    return LocalTournamentPlayerResultTokenSource(result.TournamentId(), result.TournamentSeasonId(),
                                                  result.State());
}
}  // namespace

std::string LocalTournamentPlayerResultAuthenticator::CreateToken(
    const Core::Entities::TournamentPlayerResult& result) const {
    return Core::Identifier::CreateToken(SourceOf(result));
}

bool LocalTournamentPlayerResultAuthenticator::IsAuthentic(const LocalTournamentPlayerResult& result) const {
    return Core::Identifier::IsTokenValid(result.Token(), SourceOf(result.Result()));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
