#pragma once
// The document database client of the embedded cloud.
#include <functional>
#include <string>

#include "Platform/Cloud/CollectionReference.h"
#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Cloud/Transaction.h"
#include "Platform/Cloud/WriteBatch.h"

namespace Platform::Cloud {

class CloudApp;

class DocumentDatabase {
public:
    explicit DocumentDatabase(CloudApp& app) : _app(app) {}

    CollectionReference Collection(const std::string& path) const;
    DocumentReference Document(const std::string& path) const;
    WriteBatch Batch() const;

    static constexpr int MaxTransactionAttempts = 5;
    // Runs `body` and commits what it wrote. When the server refuses the commit because
    // something read has changed since, the body runs again on a new transaction (so it must
    // compute its writes only from its reads), up to `maxAttempts` times; then the task fails
    // with CloudException (Aborted). Offline it fails at once with CloudException
    // (Unavailable) and the body does not run. Any other failure, of the body, a read or the
    // commit, ends it at once. A body that writes nothing sends no commit.
    Async::Task<> RunTransaction(std::function<Async::Task<>(Transaction&)> body,
                                 int maxAttempts = MaxTransactionAttempts) const;

private:
    CloudApp& _app;
};

}  // namespace Platform::Cloud
