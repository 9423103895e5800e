/*
 * Turns a batch of player results into local rows and stores them with a single repository call.
 * The constructor refuses null dependencies, so Execute uses both without checking. Rows get a
 * token only if the arguments ask for one.
 */
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerResultsUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Data::Tournaments::Local::LocalTournamentPlayerResult;

SaveTournamentPlayerResultsUseCase::SaveTournamentPlayerResultsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator)
    : _localResults(std::move(localResults)), _resultAuthenticator(std::move(resultAuthenticator)) {
    if (!_localResults)
        throw Platform::ArgumentNullException("localResults");
    if (!_resultAuthenticator)
        throw Platform::ArgumentNullException("resultAuthenticator");
}

std::int32_t SaveTournamentPlayerResultsUseCase::Execute(const SaveTournamentPlayerResultsUseCaseArgs& args) {
    std::vector<LocalTournamentPlayerResult> rows;
    rows.reserve(args.TournamentPlayerResults.size());
    // Rows keep the order of the input, duplicates included; the final true marks each one dirty.
    for (const auto& result : args.TournamentPlayerResults)
        rows.emplace_back(
            result, args.EncryptWithToken ? _resultAuthenticator->CreateToken(result) : std::string(), true);
    // Also called for an empty batch. Exceptions pass straight through, so 0 is the only value
    // ever returned.
    _localResults->AddOrUpdate(rows);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
