/*
 * Marks one user's tournament rows dirty in four stores as a single unit. The constructor refuses
 * an incomplete set of stores, so Execute can dereference them without checking again.
 */
#include "Vesk/Vesk.Domain.Tournaments/MarkTournamentsRecordsDirtyUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentsTransaction.h"

namespace Korvashane::Vesk::Domain::Tournaments {

MarkTournamentsRecordsDirtyUseCase::MarkTournamentsRecordsDirtyUseCase(TournamentsRecordsStores stores)
    : _stores(std::move(stores)) {
    // One check covers all eight pointers, so the exception names this class and not the pointer
    // that was null.
    if (!_stores.database || !_stores.players || !_stores.statistics || !_stores.results || !_stores.rewards ||
        !_stores.statisticsAuthenticator || !_stores.resultAuthenticator || !_stores.rewardAuthenticator)
        throw Platform::ArgumentNullException("MarkTournamentsRecordsDirtyUseCase");
}

std::int32_t MarkTournamentsRecordsDirtyUseCase::Execute(const UserIdArgument& args) {
    const auto& userId = args.UserId();
    // One transaction around the four, so a season's entry never goes without its join.
    TournamentsTransaction::Run(*_stores.database, [&] {
        _stores.players->MarkAllDirty(userId);
        _stores.statistics->MarkAllDirty(userId, *_stores.statisticsAuthenticator);
        _stores.results->MarkAllDirty(userId, *_stores.resultAuthenticator);
        _stores.rewards->MarkAllDirty(userId, *_stores.rewardAuthenticator);
    });
    // The answer is 0 however many rows were marked, so a caller cannot read a count from it.
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
