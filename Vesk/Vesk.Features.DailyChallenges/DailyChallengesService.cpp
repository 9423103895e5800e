/*
 * Saves daily-challenge days and reads them back, row by row guarded by tokens. A save writes the
 * day and its game state in one transaction, rebuilds the month from the stored days and then
 * starts the pushes. The day reads go the other way: they pull from the cloud when that is
 * possible, then answer from the local rows whose token passes. The summary reads leave the work
 * to their use cases. Each public operation asks the client gateway for the user id once and uses
 * that id throughout.
 */
#include "Vesk/Vesk.Features.DailyChallenges/DailyChallengesService.h"

#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthRebuild.h"

namespace Korvashane::Vesk::Features::DailyChallenges {

using namespace Data::DailyChallenges::Local;
using namespace Domain::DailyChallenges;
using Core::DateTimeExtentions;
using Core::UnixTime;
using Core::Entities::DataSource;
using Core::Entities::DcDayResult;
using Core::Entities::DcGameSave;

DailyChallengesService::DailyChallengesService(
    std::shared_ptr<ILocalTransaction> localTransaction,
    std::shared_ptr<Data::Client::IClientGateway> clientGateway,
    std::shared_ptr<ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<ILocalDcGamesSavesRepository> localDcGamesSavesRepository,
    std::shared_ptr<ILocalDcMonthsResultsRepository> localDcMonthsResultsRepository,
    std::shared_ptr<IGetDcMonthsSummariesUseCase> getDcMonthsSummariesUseCase,
    std::shared_ptr<IGetDcMonthSummaryUseCase> getDcMonthSummaryUseCase,
    std::shared_ptr<IPullDcDayResultUseCase> pullDcDayResultUseCase,
    std::shared_ptr<IPullDcDaysResultsUseCase> pullDcDaysResultsUseCase,
    std::shared_ptr<IPushDcDaysResultsUseCase> pushDcDaysResultsUseCase,
    std::shared_ptr<IPushDcGameSavesUseCase> pushDcGameSavesUseCase,
    std::shared_ptr<IPushDcMonthsSummariesUseCase> pushDcMonthsSummariesUseCase,
    std::shared_ptr<ILocalDcDayResultAuthenticator> dayResultAuthenticator,
    std::shared_ptr<ILocalDcGameSaveAuthenticator> gameSaveAuthenticator,
    std::shared_ptr<ILocalDcMonthResultAuthenticator> monthResultAuthenticator)
    : _localTransaction(std::move(localTransaction)),
      _clientGateway(std::move(clientGateway)),
      _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _localDcGamesSavesRepository(std::move(localDcGamesSavesRepository)),
      _localDcMonthsResultsRepository(std::move(localDcMonthsResultsRepository)),
      _getDcMonthsSummariesUseCase(std::move(getDcMonthsSummariesUseCase)),
      _getDcMonthSummaryUseCase(std::move(getDcMonthSummaryUseCase)),
      _pullDcDayResultUseCase(std::move(pullDcDayResultUseCase)),
      _pullDcDaysResultsUseCase(std::move(pullDcDaysResultsUseCase)),
      _pushDcDaysResultsUseCase(std::move(pushDcDaysResultsUseCase)),
      _pushDcGameSavesUseCase(std::move(pushDcGameSavesUseCase)),
      _pushDcMonthsSummariesUseCase(std::move(pushDcMonthsSummariesUseCase)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)),
      _gameSaveAuthenticator(std::move(gameSaveAuthenticator)),
      _monthResultAuthenticator(std::move(monthResultAuthenticator)) {
    // The fields are tested and not the parameters, because the parameters have been moved from by
    // now and would all be null here.
    if (!_localTransaction || !_clientGateway || !_localDcDaysResultsRepository ||
        !_localDcGamesSavesRepository || !_localDcMonthsResultsRepository || !_getDcMonthsSummariesUseCase ||
        !_getDcMonthSummaryUseCase || !_pullDcDayResultUseCase || !_pullDcDaysResultsUseCase ||
        !_pushDcDaysResultsUseCase || !_pushDcGameSavesUseCase || !_pushDcMonthsSummariesUseCase ||
        !_dayResultAuthenticator || !_gameSaveAuthenticator || !_monthResultAuthenticator)
        throw Platform::ArgumentNullException("collaborator");
}

// Control passes from the transaction to the month rebuild to the pushes, all with the one user id
// read at the start, so a save cannot be split between two users.
void DailyChallengesService::SaveDailyChallengeResult(const SaveDailyChallengeResultArgs& args) {
    // The day and its game save are stored before the month is rebuilt, each step on its own:
    // a month that cannot be rebuilt never takes the pour's progress back with it.
    auto userId = _clientGateway->GetUserId();
    // If the transaction throws, the exception leaves this method: no month is rebuilt and no push
    // is asked for.
    SaveDailyChallengeResultLocally(userId, args);
    // The rebuild reads the day rows back from the repository, so it has to come after the day is
    // stored. If it throws, the day and game save stay stored, but the pushes below are not
    // started.
    BuildMonthResultLocally(userId, args.Day());
    // Nothing here waits for the cloud: the pushes are asked and not awaited (in the
    // application they queue on the sync lane, each reading its rows when it starts), and they
    // log their own failures.
    Domain::UserIdArgument argument(userId);
    _pushDcDaysResultsUseCase->Execute(argument).Forget();
    _pushDcGameSavesUseCase->Execute(argument).Forget();
    _pushDcMonthsSummariesUseCase->Execute(argument).Forget();
}

void DailyChallengesService::SaveDailyChallengeResultLocally(const std::string& userId,
                                                             const SaveDailyChallengeResultArgs& args) {
    // Both writes share one transaction, so a day result is not kept without its game save. The
    // lambda borrows userId and args by reference and must not be run after this call has
    // returned.
    _localTransaction->Run([&] {
        SaveDcDayResultLocally(userId, args);
        SaveDcGameSaveLocally(userId, args);
    });
}

void DailyChallengesService::SaveDcDayResultLocally(const std::string& userId,
                                                    const SaveDailyChallengeResultArgs& args) {
    // One clock reading fills both time arguments, so a newly built result carries two equal
    // times.
    auto now = UnixTime::GetUnixTimestamp();
    DcDayResult result(userId, DateTimeExtentions::GetDayTimestamp(args.Day()), args.Progress(), true, now,
                       now);
    // The token is made from the finished result. A change to the result after this line would
    // leave the row with a token that no longer matches.
    LocalDcDayResult row(result, _dayResultAuthenticator->CreateToken(result), true);
    // A stored row whose token fails is not the player's, whatever progress it shows: the
    // genuine save replaces it.
    auto stored = _localDcDaysResultsRepository->GetLocalDcDayResult(userId, result.DayTimestamp());
    // This method has no test for progress 100; that a completed day keeps its result is left to
    // the ordinary write below. So a stored row at 100 with a failing token must take the replace
    // path: with a new progress of 60, the row at 60 takes its place. A stored row at 40 with a
    // good token goes to the ordinary write.
    if (stored && !_dayResultAuthenticator->IsAuthentic(*stored)) {
        Core::VLog::LogPublicWarning("A daily-challenge day result that failed its check was replaced!");
        _localDcDaysResultsRepository->ReplaceLocalDcDayResult(row, stored->Token());
        // Without this return the same row would be written a second time by the ordinary path.
        return;
    }
    // Reached when the day has no row yet or when its stored row passed the token check.
    _localDcDaysResultsRepository->AddOrUpdateLocalDcDaysResults({row});
}

// Unlike the day result, the stored game save is not read or checked first: the new one goes to
// the repository whatever is there.
void DailyChallengesService::SaveDcGameSaveLocally(const std::string& userId,
                                                   const SaveDailyChallengeResultArgs& args) {
    auto now = UnixTime::GetUnixTimestamp();
    DcGameSave save(userId, DateTimeExtentions::GetDayTimestamp(args.Day()), args.GameId(),
                    args.GameSaveData(), now, now);
    auto token = _gameSaveAuthenticator->CreateToken(save);
    _localDcGamesSavesRepository->AddOrUpdateLocalDcGamesSaves({LocalDcGameSave(save, token, true)});
}

// Any day is reduced to the key of its month, so saving 2 March and saving 17 March of the same
// year rebuild the same month row. The braces hand the rebuild the day and month repositories,
// each with its authenticator.
void DailyChallengesService::BuildMonthResultLocally(const std::string& userId,
                                                     std::chrono::sys_seconds day) {
    RebuildLocalDcMonthResult({_localDcDaysResultsRepository, _dayResultAuthenticator,
                               _localDcMonthsResultsRepository, _monthResultAuthenticator},
                              userId, DateTimeExtentions::GetMonthTimestamp(day));
}

// Before sign-in has made the installation's user (the first start makes a local user, which
// takes the cloud's id only once the device is signed in) there is nobody whose documents
// could be pulled: the read answers what the device holds.
namespace {
// Answers the requested source only when the cloud's signed-in user is the same as userId,
// otherwise Local. For example, Remote asked for "u1" while "u2" is signed in gives Local. A
// request for Local stays Local in every case.
DataSource ReadableSource(const std::string& userId, DataSource dataSource) {
    auto* auth = Core::Cloud::CloudContext::Auth();
    auto signedIn = auth ? auth->CurrentUser() : std::nullopt;
    // The order of the tests matters: signedIn is dereferenced only after it is known to hold a
    // user. A null auth object has already become an empty signedIn above.
    return userId.empty() || !signedIn || signedIn->Uid() != userId ? DataSource::Local : dataSource;
}
}  // namespace

// A source lowered to Local is not reported to the caller, who gets the local summaries as an
// ordinary answer.
Platform::Async::Task<std::vector<Core::Entities::DcMonthSummary>>
DailyChallengesService::GetDailyChallengesMonthlySummaries(DataSource dataSource) {
    auto userId = _clientGateway->GetUserId();
    co_return co_await _getDcMonthsSummariesUseCase->Execute(
        GetDcMonthsSummariesUseCaseArgs(userId, ReadableSource(userId, dataSource)));
}

Platform::Async::Task<Core::Entities::DcMonthSummary>
DailyChallengesService::GetDailyChallengesMonthlySummary(std::chrono::sys_seconds month,
                                                         DataSource dataSource) {
    auto userId = _clientGateway->GetUserId();
    // The month is reduced to its key first, so the use case gets the same argument for each date
    // inside one month.
    co_return co_await _getDcMonthSummaryUseCase->Execute(GetDcMonthSummaryUseCaseArgs(
        userId, DateTimeExtentions::GetMonthTimestamp(month), ReadableSource(userId, dataSource)));
}

Platform::Async::Task<std::vector<DcDayResult>> DailyChallengesService::GetDailyChallengesResults(
    std::chrono::sys_seconds month, DataSource dataSource) {
    auto userId = _clientGateway->GetUserId();
    auto start = DateTimeExtentions::GetMonthTimestamp(month);
    // The pull and the local read below share these two bounds, so both work on the same month.
    auto end = DcMonthKeys::NextMonthKey(start);
    // The pull is awaited before the rows are read, otherwise the answer would miss what it brings
    // in. A pull that throws ends the method without falling back to the local rows.
    if (ReadableSource(userId, dataSource) == DataSource::Remote)
        co_await _pullDcDaysResultsUseCase->Execute(PullDcDaysResultsUseCaseArgs(userId, start, end));
    // A row whose token fails is not the player's: it reads as absent.
    std::vector<DcDayResult> results;
    // Rows that pass keep their order. With three stored rows, one of them failing its check, the
    // caller gets two results and no sign of the third.
    for (const auto& row : _localDcDaysResultsRepository->GetLocalDcDaysResults(userId, start, end))
        if (_dayResultAuthenticator->IsAuthentic(row))
            results.push_back(row.DcDayResult());
    co_return results;
}

Platform::Async::Task<std::optional<DcDayResult>> DailyChallengesService::GetDailyChallengeResult(
    std::chrono::sys_seconds day, DataSource dataSource) {
    auto userId = _clientGateway->GetUserId();
    auto dayTimestamp = DateTimeExtentions::GetDayTimestamp(day);
    // The pull's own result is not used here: the answer comes from the row read below, which goes
    // through the same token check whether or not a pull took place.
    if (ReadableSource(userId, dataSource) == DataSource::Remote)
        co_await _pullDcDayResultUseCase->Execute(PullDcDayResultUseCaseArgs(userId, dayTimestamp));
    auto row = _localDcDaysResultsRepository->GetLocalDcDayResult(userId, dayTimestamp);
    // The null test must stay first, since the check dereferences the row.
    if (!row || !_dayResultAuthenticator->IsAuthentic(*row))
        co_return std::nullopt;
    co_return row->DcDayResult();
}

// Involves neither a pull nor ReadableSource, so it answers at once and works the same when nobody
// is signed in.
std::optional<DcGameSave> DailyChallengesService::GetDailyChallengeGameSave(std::chrono::sys_seconds day) {
    auto userId = _clientGateway->GetUserId();
    auto row =
        _localDcGamesSavesRepository->GetLocalDcGameSave(userId, DateTimeExtentions::GetDayTimestamp(day));
    // A missing save and one whose token fails both come back as no save.
    if (!row || !_gameSaveAuthenticator->IsAuthentic(*row))
        return std::nullopt;
    return row->DcGameSave();
}

}  // namespace Korvashane::Vesk::Features::DailyChallenges
