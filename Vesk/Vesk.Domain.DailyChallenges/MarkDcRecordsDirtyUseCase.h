/*
 * Declares the use case that marks all of a user's daily-challenge records, and the bundle of
 * stores it is built from. The bundle is moved in and checked once, then reused by each execution.
 */
#pragma once
// The user's daily-challenge days, game saves, months and month rewards, marked to be pushed
// (see IMarkUserRecordsDirtyUseCase).
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// A plain aggregate that checks nothing itself; the use case's constructor refuses it if any
// pointer is null.
struct DcRecordsStores {
    std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> transaction;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> days;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> gameSaves;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository> months;
    // The authenticators are not called by the use case itself, only passed by reference to the
    // stores.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthAuthenticator;
    // Goes to the months store next to the month authenticator; rewards have no store of their own
    // here.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator> rewardAuthenticator;
};

class MarkDcRecordsDirtyUseCase final : public IMarkUserRecordsDirtyUseCase {
public:
    // Throws ArgumentNullException on a null member, so an incomplete bundle fails at
    // construction.
    explicit MarkDcRecordsDirtyUseCase(DcRecordsStores stores);

    std::int32_t Execute(const UserIdArgument& args) override;

private:
    // Shared ownership keeps the stores alive as long as the use case.
    DcRecordsStores _stores;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
