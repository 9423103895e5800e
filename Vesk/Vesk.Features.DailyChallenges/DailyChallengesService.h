/*
 * Declares the service that stands between the game and the daily-challenge stores. Saving is a
 * plain call that finishes its local work before returning, while the reads that may go to the
 * cloud are tasks. The private helpers split the save into steps and take the user id as a
 * parameter, so one save stays with one user. Their order is fixed: day and game save first, month
 * afterwards.
 */
#pragma once
// The daily-challenge records of the installation's user over the local stores, the summary
// use cases, the day pulls and the three pushes. It keeps no state of its own; the use cases
// it is given serve every call of the run.
#include <memory>

#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IGetDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IGetDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcDayResultUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcDaysResultsUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcDaysResultsUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcGameSavesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace Korvashane::Vesk::Features::DailyChallenges {

// The reads are coroutines that use the fields after a suspension, so the service must stay alive
// until each task it returned has finished.
class DailyChallengesService final : public IDailyChallengesService {
public:
    // Takes shared ownership of every collaborator and throws ArgumentNullException when one is
    // null, so the methods can use the fields without testing them.
    DailyChallengesService(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> localTransaction,
        std::shared_ptr<Data::Client::IClientGateway> clientGateway,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
            localDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository>
            localDcGamesSavesRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
            localDcMonthsResultsRepository,
        std::shared_ptr<Domain::DailyChallenges::IGetDcMonthsSummariesUseCase> getDcMonthsSummariesUseCase,
        std::shared_ptr<Domain::DailyChallenges::IGetDcMonthSummaryUseCase> getDcMonthSummaryUseCase,
        std::shared_ptr<Domain::DailyChallenges::IPullDcDayResultUseCase> pullDcDayResultUseCase,
        std::shared_ptr<Domain::DailyChallenges::IPullDcDaysResultsUseCase> pullDcDaysResultsUseCase,
        std::shared_ptr<Domain::DailyChallenges::IPushDcDaysResultsUseCase> pushDcDaysResultsUseCase,
        std::shared_ptr<Domain::DailyChallenges::IPushDcGameSavesUseCase> pushDcGameSavesUseCase,
        std::shared_ptr<Domain::DailyChallenges::IPushDcMonthsSummariesUseCase> pushDcMonthsSummariesUseCase,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator>
            monthResultAuthenticator);

    // An exception from a local step reaches the caller. The outcome of the pushes does not, since
    // their tasks are dropped.
    void SaveDailyChallengeResult(const SaveDailyChallengeResultArgs& args) override;
    // The data source is a wish here and in the other reads that take one: Remote becomes Local
    // when the installation's user is not the one signed in to the cloud.
    Platform::Async::Task<std::vector<Core::Entities::DcMonthSummary>> GetDailyChallengesMonthlySummaries(
        Core::Entities::DataSource dataSource) override;
    Platform::Async::Task<Core::Entities::DcMonthSummary> GetDailyChallengesMonthlySummary(
        std::chrono::sys_seconds month, Core::Entities::DataSource dataSource) override;
    // Leaves out rows whose token fails, so the list can be shorter than the stored month. A month
    // without valid rows gives an empty vector.
    Platform::Async::Task<std::vector<Core::Entities::DcDayResult>> GetDailyChallengesResults(
        std::chrono::sys_seconds month, Core::Entities::DataSource dataSource) override;
    // An empty optional stands for a day without a row as well as for a row that failed its check.
    Platform::Async::Task<std::optional<Core::Entities::DcDayResult>> GetDailyChallengeResult(
        std::chrono::sys_seconds day, Core::Entities::DataSource dataSource) override;
    std::optional<Core::Entities::DcGameSave> GetDailyChallengeGameSave(
        std::chrono::sys_seconds day) override;

private:
    // Opens the transaction in which the next two helpers run; they open none themselves.
    void SaveDailyChallengeResultLocally(const std::string& userId, const SaveDailyChallengeResultArgs& args);
    void SaveDcDayResultLocally(const std::string& userId, const SaveDailyChallengeResultArgs& args);
    void SaveDcGameSaveLocally(const std::string& userId, const SaveDailyChallengeResultArgs& args);
    // Works from the stored day rows, so call it only after the day has been written. It runs
    // outside the save's transaction.
    void BuildMonthResultLocally(const std::string& userId, std::chrono::sys_seconds day);

    // Used by the save only; no read in this class opens a transaction.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> _localTransaction;
    // Asked for the user id anew in each public operation, so the id is not cached between calls.
    std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    // Shared by the save, the month rebuild and both day reads.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
        _localDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> _localDcGamesSavesRepository;
    // This class does not read or write month rows itself; it passes the repository to the
    // rebuild.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
        _localDcMonthsResultsRepository;
    std::shared_ptr<Domain::DailyChallenges::IGetDcMonthsSummariesUseCase> _getDcMonthsSummariesUseCase;
    std::shared_ptr<Domain::DailyChallenges::IGetDcMonthSummaryUseCase> _getDcMonthSummaryUseCase;
    // The two pulls run only when the source is still Remote after the sign-in check.
    std::shared_ptr<Domain::DailyChallenges::IPullDcDayResultUseCase> _pullDcDayResultUseCase;
    std::shared_ptr<Domain::DailyChallenges::IPullDcDaysResultsUseCase> _pullDcDaysResultsUseCase;
    // The three pushes are started by SaveDailyChallengeResult alone, after the local writes.
    std::shared_ptr<Domain::DailyChallenges::IPushDcDaysResultsUseCase> _pushDcDaysResultsUseCase;
    std::shared_ptr<Domain::DailyChallenges::IPushDcGameSavesUseCase> _pushDcGameSavesUseCase;
    std::shared_ptr<Domain::DailyChallenges::IPushDcMonthsSummariesUseCase> _pushDcMonthsSummariesUseCase;
    // Creates the token of each new day row and checks stored ones, both before overwriting and
    // when reading.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> _gameSaveAuthenticator;
    // Handed to the month rebuild together with the months repository.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
};

}  // namespace Korvashane::Vesk::Features::DailyChallenges
