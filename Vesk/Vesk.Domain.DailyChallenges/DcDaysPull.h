/*
 * Serves as a base class: a derived pull reads days through the remote repository and has the
 * saver for the local side. Both members are protected, so derived classes reach them directly
 * while callers do not.
 */
#pragma once
// What the two day pulls share: their collaborators and the local half of the copy.
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"
#include "Vesk/Vesk.Domain.DailyChallenges/RemoteDcDaysResultsSaver.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcDaysPull {
public:
    DcDaysPull(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> transaction,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
            localDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository>
            localDcGamesSavesRepository,
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
            remoteDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator);

protected:
    // Declared before the remote repository and therefore built first. It takes over the
    // transaction, both local repositories and both authenticators, which is why this class keeps
    // no pointers of its own to them.
    RemoteDcDaysResultsSaver _saver;
    // Not null once the constructor has returned, so derived classes can use it without a check.
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        _remoteDcDaysResultsRepository;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
