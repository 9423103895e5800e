/*
 * Collects writes in call order and submits them as a single operation, after which the batch is
 * spent.
 */
#include "Platform/Cloud/WriteBatch.h"

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"

namespace Platform::Cloud {

WriteBatch::WriteBatch(std::shared_ptr<CloudApp> app) : _app(std::move(app)) {}

WriteBatch& WriteBatch::Set(const DocumentReference& document, MapValue fields, SetOptions options) {
    if (_committed) throw InvalidOperationException("A write batch can no longer be used after it was committed.");
    _writes.push_back({document.Path(), std::move(fields), options});
    return *this;
}

Async::Task<> WriteBatch::Commit() {
    if (_committed) throw InvalidOperationException("A write batch can be committed once.");
    // Set before the submission, which moves the writes away: even if submitting throws, the batch
    // cannot be filled or committed again.
    _committed = true;
    return _app->SubmitWrite(CloudOperation::CommitBatch, std::move(_writes));
}

}  // namespace Platform::Cloud
