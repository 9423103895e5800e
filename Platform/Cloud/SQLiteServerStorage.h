#pragma once
// The emulated server's storage in a SQLite file of its own: one row per document (its
// fields as JSON and its update time) and one per sign-in account. Several emulators, in
// this process or in others, may open the same file: they then act as devices of one
// cloud.
#include <filesystem>
#include <memory>
#include <mutex>

#include "Platform/Cloud/IServerStorage.h"

struct sqlite3;

namespace Platform::Cloud {

class SQLiteServerStorage final : public IServerStorage {
public:
    // Opens or creates the file (and its folder). Raises CloudException (Internal) when the
    // file cannot be opened as a database.
    explicit SQLiteServerStorage(const std::filesystem::path& file);
    ~SQLiteServerStorage() override;
    SQLiteServerStorage(const SQLiteServerStorage&) = delete;
    SQLiteServerStorage& operator=(const SQLiteServerStorage&) = delete;

    std::optional<StoredDocument> Get(const std::string& path) override;
    std::vector<StoredDocument> ListCollection(const std::string& collectionPath) override;
    void Transact(const std::function<void(IStorageTransaction&)>& work) override;
    std::optional<std::string> GetAccount(const std::string& uid) override;
    void PutAccount(const std::string& uid, const std::string& record) override;

    const std::filesystem::path& File() const { return _file; }

private:
    class Transaction;

    void Exec(const char* sql);
    std::optional<StoredDocument> GetLocked(const std::string& path);
    std::vector<StoredDocument> ListCollectionLocked(const std::string& collectionPath);
    void PutLocked(const StoredDocument& document);

    std::filesystem::path _file;
    std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace Platform::Cloud
