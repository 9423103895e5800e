/*
 * Runs one attempt of a transaction: reads go to the server as submitted tasks and are recorded,
 * writes are queued locally, and the commit hands both over together. The record of reads is
 * shared with the tasks and guarded by its mutex, while the queued writes belong to the
 * transaction alone. Once a write is queued, further reads are refused.
 */
#include "Platform/Cloud/Transaction.h"

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Network/Reachability.h"

namespace Platform::Cloud {
namespace {

// A document that was not found still gives a snapshot, one holding only the path.
DocumentSnapshot SnapshotOf(const std::string& path, const std::optional<StoredDocument>& found) {
    if (!found) return DocumentSnapshot(path);
    return DocumentSnapshot(path, found->fields, found->updateTime);
}

// Offline a transaction's read fails at once: it is never answered from the cache.
std::exception_ptr OfflineFailure() {
    // A null exception_ptr means there is no failure; it tests as false in the callers.
    if (Network::Reachability::IsReachable()) return nullptr;
    return std::make_exception_ptr(
        CloudException(CloudErrorCode::Unavailable, "a transaction reads from the server: the network is off"));
}

}  // namespace

Transaction::Transaction(std::shared_ptr<CloudApp> app) : _app(std::move(app)) {}

void Transaction::RequireReadsFirst() const {
    if (!_writes.empty()) throw InvalidOperationException("A transaction reads every document before it writes one.");
}

Async::Task<DocumentSnapshot> Transaction::Get(const DocumentReference& document) {
    RequireReadsFirst();
    if (auto offline = OfflineFailure()) return Async::Task<DocumentSnapshot>::FromException(offline);
    // The task captures the shared record and not this transaction, so it can finish after the
    // attempt is gone. The credential is taken here, when the read is requested, not when the task
    // runs.
    return _app->Submit<DocumentSnapshot>(
        CloudOperation::GetDocument, true,
        [server = _app->Server(), reads = _reads, caller = _app->Auth().CurrentCredential(), path = document.Path()] {
            auto found = server->Get(path, caller);
            {
                std::lock_guard lock(reads->mutex);
                // A missing document is recorded as well, as an empty optional. A read that throws
                // never gets this far and leaves no record.
                reads->reads.documents.push_back({path, found});
            }
            return SnapshotOf(path, found);
        });
}

Async::Task<QuerySnapshot> Transaction::Get(const Query& query) {
    RequireReadsFirst();
    if (auto offline = OfflineFailure()) return Async::Task<QuerySnapshot>::FromException(offline);
    return _app->Submit<QuerySnapshot>(
        CloudOperation::RunQuery, true,
        [server = _app->Server(), reads = _reads, caller = _app->Auth().CurrentCredential(), criteria = query.Criteria()] {
            auto found = server->RunQuery(criteria, caller);
            {
                std::lock_guard lock(reads->mutex);
                // Must come before the loop below, which moves the fields out of the found
                // documents.
                reads->reads.queries.push_back({criteria, found});
            }
            std::vector<DocumentSnapshot> documents;
            documents.reserve(found.size());
            for (auto& document : found) documents.emplace_back(document.path, std::move(document.fields), document.updateTime);
            return QuerySnapshot(std::move(documents));
        });
}

Transaction& Transaction::Set(const DocumentReference& document, MapValue fields, SetOptions options) {
    _writes.push_back({document.Path(), std::move(fields), options});
    return *this;
}

Async::Task<> Transaction::Commit() {
    // With no writes the attempt completes here, and its recorded reads are not sent.
    if (_writes.empty()) return Async::Task<>::CompletedTask();
    TransactionReads reads;
    {
        // A read that the body did not wait for may still be appending, so the record is copied
        // under the lock. A read finishing later is not part of this commit.
        std::lock_guard lock(_reads->mutex);
        reads = _reads->reads;
    }
    return _app->SubmitWrite(CloudOperation::CommitTransaction, std::move(_writes), std::move(reads));
}

}  // namespace Platform::Cloud
