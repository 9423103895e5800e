/*
 * Stores month summaries in the cloud, one document per month in a collection found by user id.
 * Writes pass through Drafts, which gives each summary an id and a filled draft; reads end in the
 * document mapper. One id mapper serves both directions, so a month is looked up under the id it
 * was written with. Reading one month and writing also exist as overloads that work on the
 * transaction given to the body of RunTransaction.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthsSummariesRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesSummariesScheme.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDocuments.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Scheme = Core::Cloud::Scheme::UsersDailyChallengesSummariesScheme;

RemoteDcMonthsSummariesRepository::RemoteDcMonthsSummariesRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
    std::unique_ptr<Core::IMapper<std::int64_t, std::string>> documentIdMapper,
    std::unique_ptr<Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcMonthSummary>>
        documentMapper,
    std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs>>
        fillOutSummary)
    : _cloudStorage(std::move(cloudStorage)),
      _documentIdMapper(std::move(documentIdMapper)),
      _documentMapper(std::move(documentMapper)),
      _fillOutSummary(std::move(fillOutSummary)) {
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_documentIdMapper)
        throw Platform::ArgumentNullException("documentIdMapper");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
    if (!_fillOutSummary)
        throw Platform::ArgumentNullException("fillOutSummary");
}

std::vector<RemoteDcMonthsSummariesRepository::Draft> RemoteDcMonthsSummariesRepository::Drafts(
    const std::string& userId, const std::vector<RemoteDcMonthSummary>& summaries) {
    return RemoteDcDocuments::Drafts(
        *_cloudStorage, Scheme::GetCollectionPath(userId), summaries,
        [this](const RemoteDcMonthSummary& summary) {
            // The id comes from the month timestamp alone, so two summaries with the same
            // timestamp lead to drafts for the same document.
            return _documentIdMapper->Map(summary.DcMonthResult().MonthTimestamp());
        },
        [this](Draft draft, const RemoteDcMonthSummary& summary) {
            // The draft that the command returns is the one collected, not the one passed in.
            return _fillOutSummary->Execute(
                FillOutRemoteDcMonthSummaryDocumentDraftCommandArgs(draft, summary));
        });
}

Platform::Async::Task<> RemoteDcMonthsSummariesRepository::AddOrUpdateRemoteDcMonthsSummaries(
    const std::string& userId, const std::vector<RemoteDcMonthSummary>& summaries) {
    // The list is complete before WriteDocuments is called, so a summary that fails to map or fill
    // ends the call with nothing sent. The arguments are references and must stay alive until
    // then.
    co_await _cloudStorage->WriteDocuments(Drafts(userId, summaries));
}

Platform::Async::Task<> RemoteDcMonthsSummariesRepository::RunTransaction(
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) {
    // Passes the store's own task straight back, so this method adds no handling of its own around
    // the body.
    return _cloudStorage->RunTransaction(std::move(body));
}

Platform::Async::Task<std::optional<RemoteDcMonthSummary>>
RemoteDcMonthsSummariesRepository::GetRemoteDcMonthSummary(Core::Cloud::ICloudTransaction& transaction,
                                                           const std::string& userId,
                                                           std::int64_t monthTimestamp) {
    // Goes through the transaction and not through a query on the store, so the read belongs to
    // the same unit as the writes made there.
    auto document =
        co_await transaction.Get(Scheme::GetCollectionPath(userId), _documentIdMapper->Map(monthTimestamp));
    if (!document)
        co_return std::nullopt;
    co_return _documentMapper->Map(document);
}

void RemoteDcMonthsSummariesRepository::AddOrUpdateRemoteDcMonthsSummaries(
    Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
    const std::vector<RemoteDcMonthSummary>& summaries) {
    // The drafts all exist before the first Write, so a failure while filling one leaves none of
    // this call's writes in the transaction.
    for (auto& draft : Drafts(userId, summaries))
        transaction.Write(std::move(draft));
}

Platform::Async::Task<std::vector<RemoteDcMonthSummary>>
RemoteDcMonthsSummariesRepository::GetRemoteDcMonthsSummaries(const std::string& userId) {
    // The mapper is lent by reference, so the repository must live until the task ends. An
    // exception from mapping one document fails the whole read.
    co_return co_await RemoteDcDocuments::ReadAll(
        _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId)), *_documentMapper);
}

Platform::Async::Task<std::optional<RemoteDcMonthSummary>>
RemoteDcMonthsSummariesRepository::GetRemoteDcMonthSummary(const std::string& userId,
                                                           std::int64_t monthTimestamp) {
    co_return co_await RemoteDcDocuments::ReadOne(
        _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId))
            ->DocumentQuery(_documentIdMapper->Map(monthTimestamp)),
        *_documentMapper);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
