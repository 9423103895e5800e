#pragma once
// Where the emulated server keeps its documents and accounts. The embedded SQLite file is
// one implementation; a networked backend can take its place behind the same calls.
// Implementations are safe to call from several threads.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Cloud/StoredDocument.h"

namespace Platform::Cloud {

class IStorageTransaction {
public:
    virtual ~IStorageTransaction() = default;
    // Sees the documents put earlier in the same transaction.
    virtual std::optional<StoredDocument> Get(const std::string& path) = 0;
    // As IServerStorage::ListCollection, with the documents put earlier in the same transaction.
    virtual std::vector<StoredDocument> ListCollection(const std::string& collectionPath) = 0;
    virtual void Put(const StoredDocument& document) = 0;
};

class IServerStorage {
public:
    virtual ~IServerStorage() = default;

    virtual std::optional<StoredDocument> Get(const std::string& path) = 0;
    // The documents directly inside the collection, by id. A document that cannot be read
    // back is logged and left out.
    virtual std::vector<StoredDocument> ListCollection(const std::string& collectionPath) = 0;
    // All or nothing: when `work` throws, nothing it put is kept and the error goes on.
    virtual void Transact(const std::function<void(IStorageTransaction&)>& work) = 0;

    // Sign-in accounts, as opaque texts by user id.
    virtual std::optional<std::string> GetAccount(const std::string& uid) = 0;
    virtual void PutAccount(const std::string& uid, const std::string& record) = 0;
};

}  // namespace Platform::Cloud
