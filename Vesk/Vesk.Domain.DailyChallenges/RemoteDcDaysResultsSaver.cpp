/*
 * Copies pulled day records into the local day and game-save tables inside one local transaction.
 * A first pass over the records only reads and decides, sorting new rows into three lists:
 * ordinary day rows, day rows that replace one whose token fails, and saves. The lists are written
 * after the pass, so two records for the same day would both be judged against what was stored
 * before the call.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/RemoteDcDaysResultsSaver.h"

#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcPullRules.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using namespace Data::DailyChallenges::Local;

RemoteDcDaysResultsSaver::RemoteDcDaysResultsSaver(
    std::shared_ptr<ILocalTransaction> transaction, std::shared_ptr<ILocalDcDaysResultsRepository> days,
    std::shared_ptr<ILocalDcGamesSavesRepository> saves,
    std::shared_ptr<ILocalDcDayResultAuthenticator> dayResultAuthenticator,
    std::shared_ptr<ILocalDcGameSaveAuthenticator> gameSaveAuthenticator)
    : _transaction(std::move(transaction)),
      _days(std::move(days)),
      _saves(std::move(saves)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)),
      _gameSaveAuthenticator(std::move(gameSaveAuthenticator)) {
    if (!_transaction)
        throw Platform::ArgumentNullException("transaction");
    if (!_days)
        throw Platform::ArgumentNullException("days");
    if (!_saves)
        throw Platform::ArgumentNullException("saves");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
    if (!_gameSaveAuthenticator)
        throw Platform::ArgumentNullException("gameSaveAuthenticator");
}

void RemoteDcDaysResultsSaver::SaveRemoteDcDayResults(
    const std::string& userId, const std::vector<Data::DailyChallenges::Remote::RemoteDcDayResult>& records) {
    // The lists live inside the callback, so nothing carries over from one run to another.
    _transaction->Run([&] {
        std::vector<LocalDcDayResult> dayRows;
        std::vector<std::pair<LocalDcDayResult, std::string>> unverifiedDayRows;
        std::vector<LocalDcGameSave> saveRows;
        for (const auto& record : records) {
            if (record.IsDirty())
                continue;
            const auto& result = record.DcDayResult();
            // A record of another owner is skipped whole, its game save included.
            if (!DcPullRules::IsOwnedBy(result.UserId(), userId, "daily-challenge day"))
                continue;
            auto localDay = _days->GetLocalDcDayResult(userId, result.DayTimestamp());
            // This must be true only when a row exists, since localDay is dereferenced on the
            // strength of it just below.
            bool localIsPlayers = DcPullRules::IsPlayers(localDay, *_dayResultAuthenticator);
            // A day at 100 is final: the cloud's completed day wins over an unpushed lower
            // progress, and takes its game save along.
            bool cloudCompletes =
                result.Progress() == 100 && !(localIsPlayers && localDay->DcDayResult().Progress() == 100);
            LocalDcDayResult dayRow(result, _dayResultAuthenticator->CreateToken(result), false);
            // This test comes first, so a row that fails its token takes the replace route even
            // when the cloud's day is completed. Its stored token is copied along because localDay
            // is gone by the time of the writes. Otherwise, a verified unpushed 60 gives way to a
            // cloud 100, but against a cloud 80 MayReplace decides.
            if (localDay && !localIsPlayers)
                unverifiedDayRows.emplace_back(dayRow, localDay->Token());
            else if (cloudCompletes || DcPullRules::MayReplace(localDay, *_dayResultAuthenticator))
                dayRows.push_back(dayRow);
            const auto& save = record.DcGameSave();
            // The save is judged by its own local row, so it can be replaced while the day is
            // kept, or the reverse. Only a day completed by the cloud forces both.
            if (cloudCompletes ||
                DcPullRules::MayReplace(_saves->GetLocalDcGameSave(userId, save.DayTimestamp()),
                                        *_gameSaveAuthenticator))
                saveRows.emplace_back(save, _gameSaveAuthenticator->CreateToken(save), false);
        }
        _days->AddOrUpdateLocalDcDaysResults(dayRows);
        for (const auto& [row, storedToken] : unverifiedDayRows)
            _days->ReplaceLocalDcDayResult(row, storedToken);
        _saves->AddOrUpdateLocalDcGamesSaves(saveRows);
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
