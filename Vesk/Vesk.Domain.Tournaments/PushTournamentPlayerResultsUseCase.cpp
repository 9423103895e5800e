/*
 * Sends the user's changed results to the cloud by handing RunDirtyRowsPush a set of steps: load
 * the rows, pick and convert the sendable ones, write them remotely, clear their dirty mark and
 * log a failure. AnswerOf turns the outcome into a bool.
 */
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerResultsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPushSteps.h"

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
    // Checked up front, since the steps use these pointers later without a test.
    if (!_localResults)
        throw Platform::ArgumentNullException("localResults");
    if (!_remoteResults)
        throw Platform::ArgumentNullException("remoteResults");
    if (!_resultAuthenticator)
        throw Platform::ArgumentNullException("resultAuthenticator");
}

namespace {
// Failed and Unknown are the two states held back, each with a warning; a result in any other
// state passes.
bool IsWritable(const TournamentPlayerResult& result) {
    if (result.State() != TournamentPlayerResultState::Failed &&
        result.State() != TournamentPlayerResultState::Unknown)
        return true;
    Core::VLog::LogWarning(result.ToString() + " is not pushed: " + Core::Entities::ToString(result.State()) +
                           " is not supported!");
    return false;
}
}  // namespace

// The rows left out (a failing token, a state the cloud has no text for) are cleared with the
// others once the write is acknowledged: they are not sent until they change.
Platform::Async::Task<bool> PushTournamentPlayerResultsUseCase::Execute(
    const PushTournamentPlayerResultsUseCaseArgs& args) {
    // This function is no coroutine and may return before the steps run. They capture these locals
    // by value, so they depend neither on args nor on this object.
    auto local = _localResults;
    auto remote = _remoteResults;
    auto authenticator = _resultAuthenticator;
    auto userId = args.UserId;
    bool invalidateCreatedAt = args.InvalidateCreatedAt;
    // The false passed last makes an empty push answer false: Pushed gives true, NothingToPush and
    // any other outcome give false.
    return AnswerOf(
        RunDirtyRowsPush<LocalTournamentPlayerResult, TournamentPlayerResult>({
            [=] { return local->GetLocalTournamentPlayerResults(userId, true); },
            [=](const LocalTournamentPlayerResult& row) -> std::optional<TournamentPlayerResult> {
                // The token is tested first, so the state warning appears only for authentic rows.
                // An authentic row in state Failed is logged and left out; one with a bad token is
                // left out without a message here.
                if (authenticator->IsAuthentic(row) && IsWritable(row.Result()))
                    return row.Result();
                return std::nullopt;
            },
            [=](std::vector<TournamentPlayerResult> results) {
                // The results are moved into the request as one batch, along with the caller's
                // choice on the creation time.
                return remote->CreateOrUpdateRemoteTournamentPlayerResults(
                    {std::move(results), invalidateCreatedAt});
            },
            [=](const std::vector<LocalTournamentPlayerResult>& sent) { local->ClearDirty(sent); },
            {},
            [](const std::exception_ptr& failure) { Core::VLog::LogPublicWarning(failure); },
            [](const LocalTournamentPlayerResult&) { return true; },
        }),
        false);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
