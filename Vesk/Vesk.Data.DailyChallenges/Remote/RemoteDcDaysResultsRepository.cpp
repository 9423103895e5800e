/*
 * Reads and writes a user's day documents through the cloud storage. On a write, a record's day
 * becomes a document id, a command fills a draft for that id, and the finished drafts go to the
 * storage or to a transaction. On a read, a lookup by id or a day-range query gives documents that
 * the mapper turns into records. The direct and the transactional calls share the same draft and
 * query builders, so they use the same ids, fields and ranges.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDaysResultsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesDaysResultsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDocuments.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Scheme = Core::Cloud::Scheme::UsersDailyChallengesDaysResultsScheme;

RemoteDcDaysResultsRepository::RemoteDcDaysResultsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
    std::unique_ptr<Core::IMapper<std::int64_t, std::string>> documentIdMapper,
    std::unique_ptr<Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteDcDayResult>> documentMapper,
    std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcGameSaveDocumentDraftCommandArgs>> fillOutGameSave,
    std::unique_ptr<Core::ICommand<Draft, FillOutRemoteDcDayResultDocumentDraftCommandArgs>> fillOutDayResult)
    : _cloudStorage(std::move(cloudStorage)),
      _documentIdMapper(std::move(documentIdMapper)),
      _documentMapper(std::move(documentMapper)),
      _fillOutGameSave(std::move(fillOutGameSave)),
      _fillOutDayResult(std::move(fillOutDayResult)) {
    // The members are tested, not the parameters, which the moves above have left empty. A missing
    // part therefore throws here and not at the first call that needs it.
    if (!_cloudStorage)
        throw Platform::ArgumentNullException("cloudStorage");
    if (!_documentIdMapper)
        throw Platform::ArgumentNullException("documentIdMapper");
    if (!_documentMapper)
        throw Platform::ArgumentNullException("documentMapper");
    if (!_fillOutGameSave)
        throw Platform::ArgumentNullException("fillOutGameSave");
    if (!_fillOutDayResult)
        throw Platform::ArgumentNullException("fillOutDayResult");
}

// Every draft is made and filled before anything is sent, so a failing fill-out sends nothing.
std::vector<RemoteDcDaysResultsRepository::Draft> RemoteDcDaysResultsRepository::DayResultDrafts(
    const std::string& userId, const std::vector<Core::Entities::DcDayResult>& results) {
    // The first lambda names the document for a record, the second fills its draft.
    return RemoteDcDocuments::Drafts(
        *_cloudStorage, Scheme::GetCollectionPath(userId), results,
        [this](const Core::Entities::DcDayResult& result) {
            return _documentIdMapper->Map(result.DayTimestamp());
        },
        [this](Draft draft, const Core::Entities::DcDayResult& result) {
            return _fillOutDayResult->Execute(
                FillOutRemoteDcDayResultDocumentDraftCommandArgs(draft, result));
        });
}

// Ids come from the same mapper as for day results, so with ids of the form year-month-day the
// result and the save of 7 March 2024 both go to "2024-3-7", where the save fills only the "game"
// map.
std::vector<RemoteDcDaysResultsRepository::Draft> RemoteDcDaysResultsRepository::GameSaveDrafts(
    const std::string& userId, const std::vector<Core::Entities::DcGameSave>& gameSaves) {
    return RemoteDcDocuments::Drafts(
        *_cloudStorage, Scheme::GetCollectionPath(userId), gameSaves,
        [this](const Core::Entities::DcGameSave& save) {
            return _documentIdMapper->Map(save.DayTimestamp());
        },
        [this](Draft draft, const Core::Entities::DcGameSave& save) {
            return _fillOutGameSave->Execute(FillOutRemoteDcGameSaveDocumentDraftCommandArgs(draft, save));
        });
}

std::shared_ptr<Core::Cloud::IQuery> RemoteDcDaysResultsRepository::DaysQuery(const std::string& userId,
                                                                             std::int64_t startDate,
                                                                             std::int64_t endDate) {
    auto query = _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId));
    // The field that is filtered also orders the result: 1 to 3 March can give the days 1, 2 and
    // 3, in that order. The chain's result is dropped and query itself is returned, which relies
    // on these calls changing it in place.
    query->WhereGreaterThanOrEqualTo("day", Core::Cloud::CloudTime::ToCloudTimestamp(startDate))
        .WhereLessThanOrEqualTo("day", Core::Cloud::CloudTime::ToCloudTimestamp(endDate))
        .OrderBy("day");
    return query;
}

// The parameters are references that the coroutine does not copy, so the caller must keep them
// alive until the task has finished.
Platform::Async::Task<> RemoteDcDaysResultsRepository::AddOrUpdateRemoteDcDaysResults(
    const std::string& userId, const std::vector<Core::Entities::DcDayResult>& results) {
    co_await _cloudStorage->WriteDocuments(DayResultDrafts(userId, results));
}

Platform::Async::Task<> RemoteDcDaysResultsRepository::AddOrUpdateRemoteDcGamesSaves(
    const std::string& userId, const std::vector<Core::Entities::DcGameSave>& gameSaves) {
    co_await _cloudStorage->WriteDocuments(GameSaveDrafts(userId, gameSaves));
}

Platform::Async::Task<std::vector<RemoteDcDayResult>> RemoteDcDaysResultsRepository::GetRemoteDcDaysResults(
    const std::string& userId, std::int64_t startDate, std::int64_t endDate) {
    co_return co_await RemoteDcDocuments::ReadAll(DaysQuery(userId, startDate, endDate), *_documentMapper);
}

Platform::Async::Task<std::optional<RemoteDcDayResult>> RemoteDcDaysResultsRepository::GetRemoteDcDayResult(
    const std::string& userId, std::int64_t dayTimestamp) {
    // The lookup goes by document id, not by the "day" field, so dayTimestamp must map to the same
    // id as on the write.
    co_return co_await RemoteDcDocuments::ReadOne(
        _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId))
            ->DocumentQuery(_documentIdMapper->Map(dayTimestamp)),
        *_documentMapper);
}

Platform::Async::Task<> RemoteDcDaysResultsRepository::RunTransaction(
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) {
    // Not a coroutine: the storage's own task is handed straight back.
    return _cloudStorage->RunTransaction(std::move(body));
}

Platform::Async::Task<std::optional<RemoteDcDayResult>> RemoteDcDaysResultsRepository::GetRemoteDcDayResult(
    Core::Cloud::ICloudTransaction& transaction, const std::string& userId, std::int64_t dayTimestamp) {
    auto document =
        co_await transaction.Get(Scheme::GetCollectionPath(userId), _documentIdMapper->Map(dayTimestamp));
    // A day without a document is a normal outcome here; the mapper would throw on the null.
    if (!document)
        co_return std::nullopt;
    co_return _documentMapper->Map(document);
}

Platform::Async::Task<std::vector<RemoteDcDayResult>> RemoteDcDaysResultsRepository::GetRemoteDcDaysResults(
    Core::Cloud::ICloudTransaction& transaction, const std::string& userId, std::int64_t startDate,
    std::int64_t endDate) {
    // Read through the transaction, with the same query as the direct read, so range and order
    // match.
    auto documents = co_await transaction.Get(DaysQuery(userId, startDate, endDate));
    std::vector<RemoteDcDayResult> records;
    records.reserve(documents.size());
    // Keeps the order of the documents; a mapper that throws ends the whole read with no partial
    // list.
    for (const auto& document : documents)
        records.push_back(_documentMapper->Map(document));
    co_return records;
}

void RemoteDcDaysResultsRepository::AddOrUpdateRemoteDcDaysResults(
    Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
    const std::vector<Core::Entities::DcDayResult>& results) {
    // The complete list exists before the first Write, so a failing fill-out leaves the
    // transaction without any of these drafts.
    for (auto& draft : DayResultDrafts(userId, results))
        transaction.Write(std::move(draft));
}

void RemoteDcDaysResultsRepository::AddOrUpdateRemoteDcGamesSaves(
    Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
    const std::vector<Core::Entities::DcGameSave>& gameSaves) {
    for (auto& draft : GameSaveDrafts(userId, gameSaves))
        transaction.Write(std::move(draft));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
