#pragma once
// What the sign-in marks when the device's rows move to another cloud user: every domain's
// records of the user, composed here because only the root knows all the domains.
#include <memory>

#include "Vesk/Vesk.Domain.DailyChallenges/DI/IDailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/ITournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Features.Authorization/DI/AuthorizationFeatureModule.h"

namespace Korvashane::Vesk::DI {

// A new marking of all of them on every request.
Features::Authorization::DI::MarkUserRecordsDirtyUseCaseProvider UserRecordsMarking(
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule,
    std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> dailyChallengesDomainModule,
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule,
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> tournamentsDomainModule);

}  // namespace Korvashane::Vesk::DI
