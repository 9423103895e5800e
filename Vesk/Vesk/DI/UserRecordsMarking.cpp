#include "Vesk/Vesk/DI/UserRecordsMarking.h"

#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain/MarkUserRecordsDirtyUseCases.h"

namespace Korvashane::Vesk::DI {

Features::Authorization::DI::MarkUserRecordsDirtyUseCaseProvider UserRecordsMarking(
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule,
    std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> dailyChallengesDomainModule,
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule,
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> tournamentsDomainModule) {
    if (!usersDomainModule || !dailyChallengesDomainModule || !inventoryDomainModule || !tournamentsDomainModule)
        throw Platform::ArgumentNullException("UserRecordsMarking");
    using Marking = std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase>;
    return std::make_shared<Core::Provider<Marking>>(
        [users = std::move(usersDomainModule), dailyChallenges = std::move(dailyChallengesDomainModule),
         inventory = std::move(inventoryDomainModule), tournaments = std::move(tournamentsDomainModule)]() -> Marking {
            return std::make_shared<Domain::MarkUserRecordsDirtyUseCases>(std::vector<Marking>{
                users->GetMarkUserProfileDirtyUseCaseProvider()->Provide(),
                dailyChallenges->GetMarkDcRecordsDirtyUseCaseProvider()->Provide(),
                inventory->GetMarkInventoryDirtyUseCaseProvider()->Provide(),
                tournaments->GetMarkTournamentsRecordsDirtyUseCaseProvider()->Provide()});
        });
}

}  // namespace Korvashane::Vesk::DI
