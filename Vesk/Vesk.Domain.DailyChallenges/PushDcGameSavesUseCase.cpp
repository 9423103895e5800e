/*
 * Pushes one user's changed game saves through the generic dirty-rows push, which Execute supplies
 * with callbacks to read, select, send, clear and log. Selection pairs each verified save with
 * whether its day is completed on this device. Sending then runs a cloud transaction in which
 * MergeSaves uses that flag to decide which days to read and which saves to write. The flag is
 * taken once, before the transaction, while the cloud's progress is read anew in each attempt.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/PushDcGameSavesUseCase.h"

#include <fmt/format.h>

#include <set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcGameSave;
using Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator;
using Data::DailyChallenges::Local::ILocalDcDaysResultsRepository;
using Data::DailyChallenges::Local::LocalDcGameSave;
using Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository;

PushDcGameSavesUseCase::PushDcGameSavesUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> localDcGamesSavesRepository,
    std::shared_ptr<IRemoteDcDaysResultsRepository> remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator,
    std::shared_ptr<ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<ILocalDcDayResultAuthenticator> dayResultAuthenticator)
    : _localDcGamesSavesRepository(std::move(localDcGamesSavesRepository)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)),
      _gameSaveAuthenticator(std::move(gameSaveAuthenticator)),
      _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)) {
    // The parameters have been moved from and are empty by now, so the checks test the members.
    if (!_localDcGamesSavesRepository)
        throw Platform::ArgumentNullException("localDcGamesSavesRepository");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
    if (!_gameSaveAuthenticator)
        throw Platform::ArgumentNullException("gameSaveAuthenticator");
    if (!_localDcDaysResultsRepository)
        throw Platform::ArgumentNullException("localDcDaysResultsRepository");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
}

namespace {
// A save as read, with whether its day stood completed here then: the save of a day this
// device had not completed must not go over the cloud's save of that day completed.
struct SaveToSend {
    DcGameSave save;
    bool dayCompletedHere;
};

// One attempt of the read-merge-write. The saves of days this device held completed always
// go; for the others the day is read, and the save of a day the server holds completed is left
// out: the completed day's own save stays with it.
Platform::Async::Task<> MergeSaves(Core::Cloud::ICloudTransaction& transaction,
                                   std::shared_ptr<IRemoteDcDaysResultsRepository> remote, std::string userId,
                                   std::vector<SaveToSend> saves) {
    // Example: day A is completed here, day B stands at 60 here and at 100 in the cloud. A is not
    // read at all, B lands in this set, and only A's save is written. With B at 99 in the cloud,
    // both saves go.
    std::set<std::int64_t> completedInCloud;
    for (const auto& save : saves) {
        if (save.dayCompletedHere)
            continue;
        auto cloud = co_await remote->GetRemoteDcDayResult(transaction, userId, save.save.DayTimestamp());
        // A missing document, or any progress other than exactly 100, leaves the local save free
        // to go.
        if (cloud && cloud->DcDayResult().Progress() == 100)
            completedInCloud.insert(save.save.DayTimestamp());
    }
    std::vector<DcGameSave> written;
    for (const auto& save : saves)
        if (save.dayCompletedHere || !completedInCloud.contains(save.save.DayTimestamp()))
            written.push_back(save.save);
    // When every save is held back, the attempt ends normally without a write.
    if (!written.empty())
        remote->AddOrUpdateRemoteDcGamesSaves(transaction, userId, written);
}

Platform::Async::Task<> WriteSavesNotBehindTheCloud(std::shared_ptr<IRemoteDcDaysResultsRepository> remote,
                                                    std::string userId, std::vector<SaveToSend> saves) {
    // The lambda passes copies of its captures to MergeSaves, whose by-value parameters live in
    // the coroutine's own frame. Each attempt therefore starts from the full list, and a suspended
    // attempt does not depend on the lambda staying alive.
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body =
        [=](Core::Cloud::ICloudTransaction& transaction) { return MergeSaves(transaction, remote, userId, saves); };
    co_await remote->RunTransaction(std::move(body));
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcGameSavesUseCase::Execute(const UserIdArgument& args) {
    // These local copies let the lambdas capture the shared pointers instead of this, so the push
    // keeps its collaborators alive even if the use case is destroyed first.
    auto userId = args.UserId();
    auto local = _localDcGamesSavesRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _gameSaveAuthenticator;
    auto days = _localDcDaysResultsRepository;
    auto dayAuthenticator = _dayResultAuthenticator;
    return RunDirtyRowsPushAnswering<LocalDcGameSave, SaveToSend>({
        [=] { return local->GetDirtyLocalDcGamesSaves(userId); },
        [=](const LocalDcGameSave& row) -> std::optional<SaveToSend> {
            if (!row.IsDirty() || !authenticator->IsAuthentic(row))
                return std::nullopt;
            auto day = days->GetLocalDcDayResult(userId, row.DcGameSave().DayTimestamp());
            // A day row that is missing, fails its token or stands below 100 counts as not
            // completed. That costs a cloud read later, but keeps an unverified row from letting
            // its save go over a completed day's.
            bool completed = day && dayAuthenticator->IsAuthentic(*day) && day->DcDayResult().Progress() == 100;
            return SaveToSend{row.DcGameSave(), completed};
        },
        [=](std::vector<SaveToSend> saves) { return WriteSavesNotBehindTheCloud(remote, userId, std::move(saves)); },
        [=](const std::vector<LocalDcGameSave>& rows) { local->ClearLocalDcGamesSavesDirty(rows); },
        "Noting to push: all DC games saves are clean!",
        [](std::exception_ptr failure) {
            Core::VLog::LogPublicWarning(
                fmt::format("Push DC games saves error: {0}!", Platform::DescribeException(failure)));
        },
        [authenticator](const LocalDcGameSave& row) { return row.IsDirty() && !authenticator->IsAuthentic(row); },
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
