/*
 * Implements the day document repository on top of a cloud storage. Its collaborators are
 * injected: one mapper names documents, another reads them, and two commands fill the drafts for
 * day results and saved games. Two sets of calls exist side by side, one going directly to the
 * storage and one through a transaction that RunTransaction hands to its body; private helpers
 * build the drafts and the range query for both.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcDayResultDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcGameSaveDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcDaysResultsRepository final : public IRemoteDcDaysResultsRepository {
public:
    using Draft = std::shared_ptr<Core::Cloud::IDocumentDraft>;

    // Throws ArgumentNullException if a collaborator is null. The two commands differ in their
    // argument type, so swapping them does not compile.
    RemoteDcDaysResultsRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
        std::unique_ptr<Core::IMapper<std::int64_t, std::string>> documentIdMapper,
        std::unique_ptr<Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcDayResult>>
            documentMapper,
        std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcGameSaveDocumentDraftCommandArgs>>
            fillOutGameSave,
        std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcDayResultDocumentDraftCommandArgs>>
            fillOutDayResult);

    Platform::Async::Task<> AddOrUpdateRemoteDcDaysResults(
        const std::string& userId, const std::vector<Core::Entities::DcDayResult>& results) override;
    Platform::Async::Task<> AddOrUpdateRemoteDcGamesSaves(
        const std::string& userId, const std::vector<Core::Entities::DcGameSave>& gameSaves) override;
    Platform::Async::Task<std::vector<RemoteDcDayResult>> GetRemoteDcDaysResults(
        const std::string& userId, std::int64_t startDate, std::int64_t endDate) override;
    Platform::Async::Task<std::optional<RemoteDcDayResult>> GetRemoteDcDayResult(
        const std::string& userId, std::int64_t dayTimestamp) override;
    // Inside body, use the overloads that take the transaction; the others go to the storage
    // directly and take no part in it.
    Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) override;
    Platform::Async::Task<std::optional<RemoteDcDayResult>> GetRemoteDcDayResult(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
        std::int64_t dayTimestamp) override;
    Platform::Async::Task<std::vector<RemoteDcDayResult>> GetRemoteDcDaysResults(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId, std::int64_t startDate,
        std::int64_t endDate) override;
    // Nothing is awaited: the drafts are only handed to the transaction, and a fill-out error is
    // thrown straight from the call.
    void AddOrUpdateRemoteDcDaysResults(Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
                                        const std::vector<Core::Entities::DcDayResult>& results) override;
    void AddOrUpdateRemoteDcGamesSaves(Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
                                       const std::vector<Core::Entities::DcGameSave>& gameSaves) override;

private:
    std::vector<Draft> DayResultDrafts(const std::string& userId,
                                       const std::vector<Core::Entities::DcDayResult>& results);
    std::vector<Draft> GameSaveDrafts(const std::string& userId,
                                      const std::vector<Core::Entities::DcGameSave>& gameSaves);
    // Builds the query without running it; the direct read and the transaction each run it their
    // own way.
    std::shared_ptr<Core::Cloud::IQuery> DaysQuery(const std::string& userId, std::int64_t startDate,
                                                   std::int64_t endDate);

    // Held by shared pointer, unlike the mappers and commands, which belong to this repository
    // alone.
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Used for writes and for single reads alike, so a day is looked up under the id it was stored
    // with.
    std::unique_ptr<Core::IMapper<std::int64_t, std::string>> _documentIdMapper;
    std::unique_ptr<Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcDayResult>>
        _documentMapper;
    std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcGameSaveDocumentDraftCommandArgs>> _fillOutGameSave;
    std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcDayResultDocumentDraftCommandArgs>>
        _fillOutDayResult;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
