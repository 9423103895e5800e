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

// Every draft is made and filled before the one batch goes out, so a failing fill-out sends
// nothing.
Platform::Async::Task<> RemoteDcDaysResultsRepository::AddOrUpdateRemoteDcDaysResults(
    const std::string& userId, const std::vector<Core::Entities::DcDayResult>& results) {
    auto drafts = RemoteDcDocuments::Drafts(
        *_cloudStorage, Scheme::GetCollectionPath(userId), results,
        [this](const Core::Entities::DcDayResult& result) {
            return _documentIdMapper->Map(result.DayTimestamp());
        },
        [this](Draft draft, const Core::Entities::DcDayResult& result) {
            return _fillOutDayResult->Execute(
                FillOutRemoteDcDayResultDocumentDraftCommandArgs(draft, result));
        });
    co_await _cloudStorage->WriteDocuments(std::move(drafts));
}

Platform::Async::Task<> RemoteDcDaysResultsRepository::AddOrUpdateRemoteDcGamesSaves(
    const std::string& userId, const std::vector<Core::Entities::DcGameSave>& gameSaves) {
    auto drafts = RemoteDcDocuments::Drafts(
        *_cloudStorage, Scheme::GetCollectionPath(userId), gameSaves,
        [this](const Core::Entities::DcGameSave& save) {
            return _documentIdMapper->Map(save.DayTimestamp());
        },
        [this](Draft draft, const Core::Entities::DcGameSave& save) {
            return _fillOutGameSave->Execute(FillOutRemoteDcGameSaveDocumentDraftCommandArgs(draft, save));
        });
    co_await _cloudStorage->WriteDocuments(std::move(drafts));
}

Platform::Async::Task<std::vector<RemoteDcDayResult>> RemoteDcDaysResultsRepository::GetRemoteDcDaysResults(
    const std::string& userId, std::int64_t startDate, std::int64_t endDate) {
    auto query = _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId));
    query->WhereGreaterThanOrEqualTo("day", Core::Cloud::CloudTime::ToCloudTimestamp(startDate))
        .WhereLessThanOrEqualTo("day", Core::Cloud::CloudTime::ToCloudTimestamp(endDate))
        .OrderBy("day");
    co_return co_await RemoteDcDocuments::ReadAll(query, *_documentMapper);
}

Platform::Async::Task<std::optional<RemoteDcDayResult>> RemoteDcDaysResultsRepository::GetRemoteDcDayResult(
    const std::string& userId, std::int64_t dayTimestamp) {
    co_return co_await RemoteDcDocuments::ReadOne(
        _cloudStorage->CreateQuery(Scheme::GetCollectionPath(userId))
            ->DocumentQuery(_documentIdMapper->Map(dayTimestamp)),
        *_documentMapper);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
