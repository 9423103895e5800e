#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerResultsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultAuthenticator.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Data::Tournaments::Local::LocalTournamentPlayerResult;
using Data::Tournaments::Local::LocalTournamentPlayerResultAuthenticator;

SaveTournamentPlayerResultsUseCase::SaveTournamentPlayerResultsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults)
    : _localResults(std::move(localResults)) {
    if (!_localResults)
        throw Platform::ArgumentNullException("localResults");
}

std::int32_t SaveTournamentPlayerResultsUseCase::Execute(const SaveTournamentPlayerResultsUseCaseArgs& args) {
    std::vector<LocalTournamentPlayerResult> rows;
    rows.reserve(args.TournamentPlayerResults.size());
    for (const auto& result : args.TournamentPlayerResults)
        rows.emplace_back(result,
                          args.EncryptWithToken
                              ? LocalTournamentPlayerResultAuthenticator::CreateToken(result)
                              : std::string(),
                          true);
    _localResults->AddOrUpdate(rows);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
