/*
 * Hands out references and batches tied to the app, and runs transactions by optimistic retry.
 * Each attempt gets a fresh Transaction, lets the body read and write through it, then tries the
 * commit; only an Aborted commit leads to another round.
 */
#include "Platform/Cloud/DocumentDatabase.h"

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Network/Reachability.h"

namespace Platform::Cloud {

CollectionReference DocumentDatabase::Collection(const std::string& path) const {
    return CollectionReference(_app.shared_from_this(), path);
}

DocumentReference DocumentDatabase::Document(const std::string& path) const {
    return DocumentReference(_app.shared_from_this(), path);
}

WriteBatch DocumentDatabase::Batch() const { return WriteBatch(_app.shared_from_this()); }

Async::Task<> DocumentDatabase::RunTransaction(std::function<Async::Task<>(Transaction&)> body, int maxAttempts) const {
    if (!body) throw ArgumentNullException("body");
    if (maxAttempts < 1) throw ArgumentOutOfRangeException("maxAttempts: a transaction needs at least one attempt.");
    // The coroutine's own shared pointer keeps the app alive while the task is suspended in the
    // body or the commit.
    auto app = _app.shared_from_this();
    std::string refusal;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // Transactions are not queued for later: offline there is nothing to read from.
        if (!Network::Reachability::IsReachable())
            throw CloudException(CloudErrorCode::Unavailable, "a transaction needs the server: the network is off");
        Transaction transaction(app);
        // Kept outside the try block, so an Aborted thrown by the body itself ends the task
        // instead of starting another attempt.
        co_await body(transaction);
        try {
            co_await transaction.Commit();
            co_return;
        } catch (const CloudException& e) {
            if (e.Code() != CloudErrorCode::Aborted) throw;
            refusal = e.what();
        }
    }
    throw CloudException(CloudErrorCode::Aborted, "the transaction was refused " + std::to_string(maxAttempts) +
                                                      " times, the last: " + refusal);
}

}  // namespace Platform::Cloud
