#pragma once
// The local half of both day pulls: clean rows with fresh tokens for every record that may
// be copied, the day rows and then the game saves, in one transaction. A dirty local day
// keeps its unpushed change unless the cloud holds the day completed; a local row whose
// token fails is replaced.
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResult.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class RemoteDcDaysResultsSaver {
public:
    RemoteDcDaysResultsSaver(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> transaction,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> days,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> saves,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator);

    // Records with IsDirty set are skipped. A failure rolls the transaction back and raises
    // AggregateException holding it.
    void SaveRemoteDcDayResults(const std::string& userId,
                                const std::vector<Data::DailyChallenges::Remote::RemoteDcDayResult>& records);

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> _transaction;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> _days;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> _saves;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> _gameSaveAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
