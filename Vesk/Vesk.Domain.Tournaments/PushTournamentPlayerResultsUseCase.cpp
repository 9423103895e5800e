#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerResultsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPush.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::TournamentPlayerResult;
using Core::Entities::TournamentPlayerResultState;
using Data::Tournaments::Local::LocalTournamentPlayerResult;

PushTournamentPlayerResultsUseCase::PushTournamentPlayerResultsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersResultsRepository> remoteResults,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        resultAuthenticator)
    : _localResults(std::move(localResults)),
      _remoteResults(std::move(remoteResults)),
      _resultAuthenticator(std::move(resultAuthenticator)) {
    if (!_localResults)
        throw Platform::ArgumentNullException("localResults");
    if (!_remoteResults)
        throw Platform::ArgumentNullException("remoteResults");
    if (!_resultAuthenticator)
        throw Platform::ArgumentNullException("resultAuthenticator");
}

namespace {
bool IsWritable(const TournamentPlayerResult& result) {
    if (result.State() != TournamentPlayerResultState::Failed &&
        result.State() != TournamentPlayerResultState::Unknown)
        return true;
    Core::VLog::LogWarning(result.ToString() + " is not pushed: " + Core::Entities::ToString(result.State()) +
                           " is not supported!");
    return false;
}
}  // namespace

Platform::Async::Task<bool> PushTournamentPlayerResultsUseCase::Execute(
    const PushTournamentPlayerResultsUseCaseArgs& args) {
    auto local = _localResults;
    auto remote = _remoteResults;
    auto authenticator = _resultAuthenticator;
    auto userId = args.UserId;
    bool invalidateCreatedAt = args.InvalidateCreatedAt;
    return RunTournamentPush<LocalTournamentPlayerResult, TournamentPlayerResult>({
        [=] { return local->GetLocalTournamentPlayerResults(userId, true); },
        [=](const std::vector<LocalTournamentPlayerResult>& rows) {
            std::vector<TournamentPlayerResult> results;
            for (const auto& row : rows) {
                if (authenticator->IsAuthentic(row) && IsWritable(row.Result()))
                    results.push_back(row.Result());
            }
            return results;
        },
        false,
        [=] { local->SetDirty(userId, false); },
        [=](std::vector<TournamentPlayerResult> results) {
            return remote->CreateOrUpdateRemoteTournamentPlayerResults(
                {std::move(results), invalidateCreatedAt});
        },
        [=](const std::vector<LocalTournamentPlayerResult>& cleared) { local->RestoreDirty(cleared); },
    });
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
