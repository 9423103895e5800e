/*
 * Serves the month summaries of different users from one object: the user id arrives with the
 * call, and no summary is kept here, only the collaborators. The plain methods work on the store
 * directly. The overloads that take a transaction are for the body passed to RunTransaction, where
 * a month can be read, changed and written as one unit.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcMonthsSummariesRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class RemoteDcMonthsSummariesRepository final : public IRemoteDcMonthsSummariesRepository {
public:
    using Draft = std::shared_ptr<Core::Cloud::IDocumentDraft>;

    // Shares the store, takes over the mappers and the command, and throws ArgumentNullException
    // for the first one found null.
    RemoteDcMonthsSummariesRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
        std::unique_ptr<Core::IMapper<std::int64_t, std::string>> documentIdMapper,
        std::unique_ptr<Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcMonthSummary>>
            documentMapper,
        std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs>>
            fillOutSummary);

    Platform::Async::Task<> AddOrUpdateRemoteDcMonthsSummaries(
        const std::string& userId, const std::vector<RemoteDcMonthSummary>& summaries) override;
    Platform::Async::Task<std::vector<RemoteDcMonthSummary>> GetRemoteDcMonthsSummaries(
        const std::string& userId) override;
    // Gives nullopt for a month that has no document, as the transaction overload does.
    Platform::Async::Task<std::optional<RemoteDcMonthSummary>> GetRemoteDcMonthSummary(
        const std::string& userId, std::int64_t monthTimestamp) override;
    Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) override;
    Platform::Async::Task<std::optional<RemoteDcMonthSummary>> GetRemoteDcMonthSummary(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
        std::int64_t monthTimestamp) override;
    // Returns void, not a task: the drafts are only handed to the transaction, and there is
    // nothing to await here.
    void AddOrUpdateRemoteDcMonthsSummaries(Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
                                            const std::vector<RemoteDcMonthSummary>& summaries) override;

private:
    std::vector<Draft> Drafts(const std::string& userId, const std::vector<RemoteDcMonthSummary>& summaries);

    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Names documents for lookups and drafts alike; a mapper with another id format would no
    // longer find the documents already stored.
    std::unique_ptr<Core::IMapper<std::int64_t, std::string>> _documentIdMapper;
    std::unique_ptr<Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcMonthSummary>>
        _documentMapper;
    std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs>>
        _fillOutSummary;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
