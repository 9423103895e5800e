#include "Vesk/Vesk.Core.Cloud/Storage/CloudQuery.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/NetworkNotReachableException.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocument.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocumentQuery.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudWait.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DocumentIds.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace Korvashane::Vesk::Core::Cloud {

using Platform::Cloud::Direction;

CloudQuery::CloudQuery(Platform::Cloud::CollectionReference collectionReference)
    : _collectionReference(std::move(collectionReference)), _mutableQuery(_collectionReference) {}

std::shared_ptr<IDocumentQuery> CloudQuery::DocumentQuery(const std::string& documentId) {
    DocumentIds::Require(documentId);
    return std::make_shared<CloudDocumentQuery>(_collectionReference.Document(documentId));
}

IQuery& CloudQuery::Limit(std::int32_t limit) {
    _mutableQuery = _mutableQuery.Limit(limit);
    return *this;
}

IQuery& CloudQuery::OrderBy(const std::string& fieldPath) {
    _mutableQuery = _mutableQuery.OrderBy(fieldPath, Direction::Ascending);
    return *this;
}

IQuery& CloudQuery::OrderByDescending(const std::string& fieldPath) {
    _mutableQuery = _mutableQuery.OrderBy(fieldPath, Direction::Descending);
    return *this;
}

IQuery& CloudQuery::WhereIn(const std::string& fieldPath, std::vector<Platform::Cloud::Value> values) {
    _mutableQuery = _mutableQuery.WhereIn(fieldPath, std::move(values));
    return *this;
}

IQuery& CloudQuery::WhereEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) {
    _mutableQuery = _mutableQuery.WhereEqualTo(fieldPath, std::move(value));
    return *this;
}

IQuery& CloudQuery::WhereGreaterThanOrEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) {
    _mutableQuery = _mutableQuery.WhereGreaterThanOrEqualTo(fieldPath, std::move(value));
    return *this;
}

IQuery& CloudQuery::WhereLessThanOrEqualTo(const std::string& fieldPath, Platform::Cloud::Value value) {
    _mutableQuery = _mutableQuery.WhereLessThanOrEqualTo(fieldPath, std::move(value));
    return *this;
}

Platform::Async::Task<std::vector<std::shared_ptr<IDocument>>> CloudQuery::Execute() {
    std::exception_ptr failure;
    try {
        if (!CloudContext::IsNetworkReachable()) throw NetworkNotReachableException();
        auto request = _mutableQuery.Get();
        co_await CloudWait::UntilDoneOrTimeout(request, CloudContext::ReadTimeout);
        if (!request.IsCompleted()) throw Platform::TimeoutException();
        const auto snapshot = co_await request;
        std::vector<std::shared_ptr<IDocument>> documents;
        documents.reserve(snapshot.Size());
        for (std::size_t i = 0; i < snapshot.Size(); ++i)
            if (snapshot.Documents()[i].Exists()) documents.push_back(std::make_shared<CloudDocument>(snapshot.Share(i)));
        co_await MainThreadDispatcher::SwitchToMainThread();
        co_return documents;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await MainThreadDispatcher::SwitchToMainThread();
    throw Platform::AggregateException(failure);
}

}  // namespace Korvashane::Vesk::Core::Cloud
