#pragma once
// One attempt of a transaction (DocumentDatabase::RunTransaction). Its reads go to the
// server, never to the client's cache nor to this client's pending or held writes, and each
// is remembered; its writes are kept here and sent together at the commit, which the server
// refuses when anything read has changed since. All reads come before the first write.
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/Query.h"

namespace Platform::Cloud {

class CloudApp;

class Transaction {
public:
    // Offline the read fails at once with CloudException (Unavailable). A read after a write
    // is refused with InvalidOperationException.
    Async::Task<DocumentSnapshot> Get(const DocumentReference& document);
    Async::Task<QuerySnapshot> Get(const Query& query);
    // As WriteBatch::Set; sent at the commit.
    Transaction& Set(const DocumentReference& document, MapValue fields, SetOptions options = SetOptions::Overwrite);

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    friend class DocumentDatabase;
    explicit Transaction(std::shared_ptr<CloudApp> app);
    // Nothing to send when nothing was written.
    Async::Task<> Commit();

    // Reads complete on the worker thread, and may outlive the attempt when the body did not
    // wait for them.
    struct Reads {
        std::mutex mutex;
        TransactionReads reads;
    };

    void RequireReadsFirst() const;

    std::shared_ptr<CloudApp> _app;
    std::shared_ptr<Reads> _reads = std::make_shared<Reads>();
    std::vector<DocumentWrite> _writes;
};

}  // namespace Platform::Cloud
