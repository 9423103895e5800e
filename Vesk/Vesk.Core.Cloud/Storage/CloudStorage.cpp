#include "Vesk/Vesk.Core.Cloud/Storage/CloudStorage.h"

#include <fmt/format.h>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/NotAuthorizedInCloudException.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocumentDraft.h"
#include "Vesk/Vesk.Core.Cloud/NetworkNotReachableException.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudQuery.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTransaction.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudWait.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DocumentIds.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DraftTarget.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace Korvashane::Vesk::Core::Cloud {
namespace {

using DraftTarget::OptionsOf;
using DraftTarget::ReferenceOf;

// One run of the body on a transaction of the client's. Once the caller no longer waits, no
// body starts and none that ends sends its commit.
Platform::Async::Task<> Attempt(std::function<Platform::Async::Task<>(ICloudTransaction&)> body,
                                std::shared_ptr<const bool> abandoned, Platform::Cloud::Transaction& transaction) {
    if (*abandoned) throw Platform::OperationCanceledException();
    CloudTransaction cloudTransaction(transaction, abandoned);
    co_await body(cloudTransaction);
    if (*abandoned) throw Platform::OperationCanceledException();
}

}  // namespace

CloudStorage::CloudStorage(std::shared_ptr<ICloudManager> cloudManager, std::shared_ptr<ICloudAuthorization> cloudAuthorization)
    : _cloudManager(std::move(cloudManager)), _cloudAuthorization(std::move(cloudAuthorization)) {
    if (!_cloudManager) throw Platform::ArgumentNullException("cloudManager");
    if (!_cloudAuthorization) throw Platform::ArgumentNullException("cloudAuthorization");
}

void CloudStorage::CheckCloud() const {
    if (!_cloudManager->IsInitialized()) throw CloudNotInitializedException();
    if (!_cloudAuthorization->IsAuthorized()) throw NotAuthorizedInCloudException();
}

std::shared_ptr<IDocumentDraft> CloudStorage::CreateDocumentDraft(const std::string& collectionPath,
                                                                  const std::string& documentId) {
    CheckCloud();
    DocumentIds::Require(documentId);
    return std::make_shared<CloudDocumentDraft>(collectionPath, documentId);
}

std::shared_ptr<IQuery> CloudStorage::CreateQuery(const std::string& collectionPath) {
    CheckCloud();
    return std::make_shared<CloudQuery>(CloudContext::DocumentStore()->Collection(collectionPath));
}

// Offline the write gets no time at all: it fails with the time-out at once, whatever the
// client does with it meanwhile on its own thread. Online it has WriteTimeout to finish.
Platform::Async::Task<> CloudStorage::FinishWrite(Platform::Async::Task<> write) {
    if (!CloudContext::IsNetworkReachable()) throw Platform::TimeoutException();
    co_await CloudWait::UntilDoneOrTimeout(write, CloudContext::WriteTimeout);
    if (!write.IsCompleted()) throw Platform::TimeoutException();
    co_await write;
    co_await MainThreadDispatcher::SwitchToMainThread();
}

Platform::Async::Task<> CloudStorage::WriteDocument(std::shared_ptr<IDocumentDraft> draft) {
    std::exception_ptr failure;
    try {
        CheckCloud();
        if (!draft) throw Platform::ArgumentNullException("draft");
        auto write = ReferenceOf(*draft).Set(draft->Serialize(), OptionsOf(*draft));
        co_await FinishWrite(write);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await MainThreadDispatcher::SwitchToMainThread();
    throw Platform::AggregateException(failure);
}

Platform::Async::Task<> CloudStorage::WriteDocuments(std::vector<std::shared_ptr<IDocumentDraft>> drafts) {
    std::exception_ptr failure;
    try {
        CheckCloud();
        if (drafts.size() > static_cast<std::size_t>(MaxBatchSize))
            throw Platform::ArgumentOutOfRangeException(
                "Write documents error: " + fmt::format("{0} is out of supported limit {1}!", drafts.size(), MaxBatchSize));
        if (drafts.empty()) co_return;
        auto batch = CloudContext::DocumentStore()->Batch();
        for (const auto& draft : drafts) {
            if (!draft) throw Platform::ArgumentNullException("draft");
            batch.Set(ReferenceOf(*draft), draft->Serialize(), OptionsOf(*draft));
        }
        co_await FinishWrite(batch.Commit());
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await MainThreadDispatcher::SwitchToMainThread();
    throw Platform::AggregateException(failure);
}

Platform::Async::Task<> CloudStorage::RunTransaction(std::function<Platform::Async::Task<>(ICloudTransaction&)> body) {
    std::exception_ptr failure;
    try {
        CheckCloud();
        if (!body) throw Platform::ArgumentNullException("body");
        if (!CloudContext::IsNetworkReachable()) throw NetworkNotReachableException();
        auto abandoned = std::make_shared<bool>(false);
        auto run = CloudContext::DocumentStore()->RunTransaction(
            [body = std::move(body), abandoned](Platform::Cloud::Transaction& transaction) {
                return Attempt(body, abandoned, transaction);
            },
            MaxTransactionAttempts);
        co_await CloudWait::UntilDoneOrTimeout(run, CloudContext::WriteTimeout);
        if (!run.IsCompleted()) {
            *abandoned = true;
            throw Platform::TimeoutException();
        }
        co_await run;
        co_await MainThreadDispatcher::SwitchToMainThread();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await MainThreadDispatcher::SwitchToMainThread();
    throw Platform::AggregateException(failure);
}

}  // namespace Korvashane::Vesk::Core::Cloud
