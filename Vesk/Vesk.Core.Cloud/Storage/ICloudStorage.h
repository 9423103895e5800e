#pragma once
// The backend's only way to the cloud document database.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudTransaction.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IQuery.h"

namespace Korvashane::Vesk::Core::Cloud {

class ICloudStorage {
public:
    static constexpr int MaxTransactionAttempts = 5;

    virtual ~ICloudStorage() = default;
    // Both raise CloudNotInitializedException, then NotAuthorizedInCloudException, directly.
    // A document id that is empty or holds "/" is refused with ArgumentException.
    virtual std::shared_ptr<IDocumentDraft> CreateDocumentDraft(const std::string& collectionPath,
                                                                const std::string& documentId) = 0;
    virtual std::shared_ptr<IQuery> CreateQuery(const std::string& collectionPath) = 0;
    // Within 5 seconds when the network is reachable, failing at once when it is not;
    // every failure arrives as AggregateException on the main thread.
    virtual Platform::Async::Task<> WriteDocument(std::shared_ptr<IDocumentDraft> draft) = 0;
    // All drafts in one batch (all or nothing), at most 500.
    virtual Platform::Async::Task<> WriteDocuments(std::vector<std::shared_ptr<IDocumentDraft>> drafts) = 0;
    // Runs `body`, then sends its writes in one commit, which the server refuses when a
    // document or query result it read has changed since; the body then runs again on a new
    // transaction, up to MaxTransactionAttempts times in all, after which it fails with
    // Platform::Cloud::CloudException (Aborted) and nothing of it is written. Offline it fails
    // at once with NetworkNotReachableException and the body does not run. The whole
    // transaction has WriteTimeout: past it, the time-out error, and the body is neither
    // resumed with a read nor run again (a commit already sent is not withdrawn). Every
    // failure, the body's own included, arrives as AggregateException on the main thread.
    virtual Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(ICloudTransaction&)> body) = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
