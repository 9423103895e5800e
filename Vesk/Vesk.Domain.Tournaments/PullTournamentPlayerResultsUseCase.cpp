/*
 * Turns the user's remote results into local rows and writes them together with stubs for their
 * seasons. Everything is collected in memory after the read returns, and only then does WriteData
 * open its transaction, so no transaction is held across the wait. A failing read therefore leaves
 * the stores untouched.
 */
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerResultsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.Tournaments/SeasonStubs.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::TournamentPlayerResultState;
using Core::Entities::TournamentSeasonState;
using Data::Tournaments::Local::LocalTournamentPlayerResult;

namespace {
// The stubs go in ahead of the rows, so a season is present by the time its results arrive. Both
// calls ignore what is already stored, which lets the same pull be repeated without overwriting
// anything.
void WriteData(Core::Database::IDatabase& database, Data::Tournaments::ITournamentsSeasonsRepository& seasons,
               Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository& results, const SeasonStubs& stubs,
               const std::vector<LocalTournamentPlayerResult>& rows) {
    TournamentsTransaction::Run(database, [&] {
        seasons.AddOrIgnore(stubs.Stubs());
        results.AddOrIgnore(rows);
    });
}
}  // namespace

PullTournamentPlayerResultsUseCase::PullTournamentPlayerResultsUseCase(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersResultsRepository> remoteResults,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator)
    : _database(std::move(database)),
      _seasons(std::move(seasons)),
      _localResults(std::move(localResults)),
      _remoteResults(std::move(remoteResults)),
      _resultAuthenticator(std::move(resultAuthenticator)) {
    // Each pointer has its own check, so the exception names the first one that is missing.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_seasons)
        throw Platform::ArgumentNullException("seasons");
    if (!_localResults)
        throw Platform::ArgumentNullException("localResults");
    if (!_remoteResults)
        throw Platform::ArgumentNullException("remoteResults");
    if (!_resultAuthenticator)
        throw Platform::ArgumentNullException("resultAuthenticator");
}

// A processed or confirmed result belongs to a season that has ended.
Platform::Async::Task<bool> PullTournamentPlayerResultsUseCase::Execute(
    const PullTournamentPlayerResultsUseCaseArgs& args) {
    // Local copies keep the stores alive through the wait, even if this object is released
    // meanwhile.
    auto database = _database;
    auto seasons = _seasons;
    auto localResults = _localResults;
    auto authenticator = _resultAuthenticator;
    bool encrypt = args.EncryptWithToken;
    Data::Tournaments::Remote::GetRemoteTournamentPlayerResultsArgs query{args.UserId, args.SeasonId,
                                                                          args.States};
    auto reading = _remoteResults->GetRemoteTournamentPlayerResults(query);
    auto remote = co_await reading;
    std::vector<LocalTournamentPlayerResult> rows;
    SeasonStubs stubs;
    for (const auto& record : remote) {
        // A dirty record is passed over before anything is made from it, so it yields neither a
        // row nor a stub.
        if (record.IsDirty())
            continue;
        const auto& result = record.TournamentPlayerResult();
        // The token is computed from the very result the row stores. Without encryption the
        // authenticator is not called.
        rows.emplace_back(result, encrypt ? authenticator->CreateToken(result) : std::string(), false);
        // Only these two states say the season is over: a Confirmed result asks for a Completed
        // stub, a Failed one for an Unknown stub.
        bool ended = result.State() == TournamentPlayerResultState::Processed ||
                     result.State() == TournamentPlayerResultState::Confirmed;
        stubs.CreateTournamentSeasonsStub(result.TournamentSeasonId(), result.TournamentId(),
                  ended ? TournamentSeasonState::Completed : TournamentSeasonState::Unknown);
    }
    // Also runs with no rows at all, and the answer is then still true.
    WriteData(*database, *seasons, *localResults, stubs, rows);
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
