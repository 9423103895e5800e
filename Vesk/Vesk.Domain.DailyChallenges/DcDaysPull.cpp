/*
 * Wires up the shared part of the day pulls, moving five of the six collaborators into the saver
 * and keeping the remote repository.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcDaysPull.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

DcDaysPull::DcDaysPull(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> transaction,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> localDcGamesSavesRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator)
    : _saver(std::move(transaction), std::move(localDcDaysResultsRepository),
             std::move(localDcGamesSavesRepository), std::move(dayResultAuthenticator),
             std::move(gameSaveAuthenticator)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)) {
    // The check reads the member, because the parameter was moved from in the initializer list and
    // is null by now whatever the caller passed. The saver is built before this body runs, so
    // anything its constructor throws comes first.
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
