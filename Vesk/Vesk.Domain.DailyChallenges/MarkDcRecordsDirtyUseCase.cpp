/*
 * Marks the user's records through three stores inside one transaction, handing each store the
 * authenticator for its rows.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/MarkDcRecordsDirtyUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

MarkDcRecordsDirtyUseCase::MarkDcRecordsDirtyUseCase(DcRecordsStores stores) : _stores(std::move(stores)) {
    // One check covers all eight pointers, so Execute can use them without testing; the exception
    // names the class, not the missing pointer.
    if (!_stores.transaction || !_stores.days || !_stores.gameSaves || !_stores.months || !_stores.dayAuthenticator ||
        !_stores.gameSaveAuthenticator || !_stores.monthAuthenticator || !_stores.rewardAuthenticator)
        throw Platform::ArgumentNullException("MarkDcRecordsDirtyUseCase");
}

std::int32_t MarkDcRecordsDirtyUseCase::Execute(const UserIdArgument& args) {
    const auto& userId = args.UserId();
    // One transaction around the three, so a day is never marked without its save and month.
    _stores.transaction->Run([&] {
        _stores.days->MarkAllLocalDcDaysResultsDirty(userId, *_stores.dayAuthenticator);
        _stores.gameSaves->MarkAllLocalDcGamesSavesDirty(userId, *_stores.gameSaveAuthenticator);
        // Takes two authenticators, because month rewards are marked along with the months.
        _stores.months->MarkAllLocalDcMonthSummariesDirty(userId, *_stores.monthAuthenticator,
                                                          *_stores.rewardAuthenticator);
    });
    // The only return value; a failure can show only as an exception.
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
