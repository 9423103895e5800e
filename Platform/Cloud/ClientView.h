#pragma once
// What the client shows of the server's documents when it is more than a pipe: the writes it
// holds back (they are not sent yet, and reads show them laid over what they found, marked
// as pending) and a cache of the documents as it last saw them (reads may be answered from
// it, marked as coming from the cache). Both are off until a test turns them on; then the
// emulator behaves as a client that keeps its documents offline. Safe from any thread.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Cloud/CloudOperation.h"
#include "Platform/Cloud/Credential.h"
#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/DocumentSnapshot.h"
#include "Platform/Cloud/QueryCriteria.h"

namespace Platform::Cloud {

class ClientView {
public:
    struct HeldWrite {
        CloudOperation operation;
        Credential caller;
        std::vector<DocumentWrite> writes;
        Async::TaskCompletionSource<> source;
        TransactionReads reads;  // a transaction's commit: what the server checks when it arrives
    };

    void SetHoldingWrites(bool holding);
    // Keeps the write when writes are held and answers its task; nothing otherwise.
    std::optional<Async::Task<>> TryHold(CloudOperation operation, const Credential& caller,
                                         const std::vector<DocumentWrite>& writes, const TransactionReads& reads = {});
    // The held writes in the order they were made; the view holds none after.
    std::vector<HeldWrite> TakeHeld();
    std::size_t HeldCount() const;

    void SetKeepingCache(bool keeping);
    void SetServingFromCache(bool serving);
    bool IsServingFromCache() const;

    // What a read of the server answers, remembered when the cache is kept and with the held
    // writes laid over it.
    DocumentSnapshot AnswerGet(const std::string& path, std::optional<StoredDocument> found);
    std::vector<DocumentSnapshot> AnswerQuery(const QueryCriteria& query, std::vector<StoredDocument> found);
    // The same reads answered by the cache alone.
    DocumentSnapshot CachedGet(const std::string& path) const;
    std::vector<DocumentSnapshot> CachedQuery(const QueryCriteria& query) const;
    // A write the server took, as the server then stored it (none: it cannot be read back).
    void RememberStored(const std::string& path, const std::optional<StoredDocument>& stored);
    bool IsKeepingCache() const;

private:
    // The held writes' effect on a document; whether any touched it.
    bool Overlay(const std::string& path, std::optional<StoredDocument>& document) const;
    std::vector<DocumentSnapshot> Snapshots(const QueryCriteria& query, std::vector<StoredDocument> documents,
                                            bool fromCache) const;

    mutable std::mutex _mutex;
    bool _holdingWrites = false;
    bool _keepingCache = false;
    bool _servingFromCache = false;
    std::vector<HeldWrite> _held;
    std::map<std::string, StoredDocument> _cache;
};

}  // namespace Platform::Cloud
