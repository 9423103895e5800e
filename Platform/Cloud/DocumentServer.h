#pragma once
// The emulated server: applies the security rules, resolves server timestamps, merges and
// commits writes all or nothing, and answers reads and queries. Synchronous; the emulator
// calls it from its worker thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Cloud/Credential.h"
#include "Platform/Cloud/IServerStorage.h"
#include "Platform/Cloud/QueryCriteria.h"
#include "Platform/Cloud/SecurityRules.h"

namespace Platform::Cloud {

enum class SetOptions { Overwrite, MergeAll };

struct DocumentWrite {
    std::string path;
    MapValue fields;
    SetOptions options = SetOptions::Overwrite;
};

// What a transaction read, as the server answered it: its commit is refused when the server
// no longer holds exactly that (a document changed, created or deleted since; a query whose
// result set or any document in it changed).
struct DocumentRead {
    std::string path;
    std::optional<StoredDocument> seen;  // none: it did not exist
};

struct QueryRead {
    QueryCriteria query;
    std::vector<StoredDocument> seen;
};

struct TransactionReads {
    std::vector<DocumentRead> documents;
    std::vector<QueryRead> queries;

    bool Empty() const { return documents.empty() && queries.empty(); }
};

class DocumentServer {
public:
    // A write nesting maps and lists deeper, or larger once stored, is refused.
    static constexpr std::size_t MaxNesting = 20;
    static constexpr std::size_t MaxDocumentBytes = 1024 * 1024;

    DocumentServer(std::shared_ptr<IServerStorage> storage, SecurityRules rules);

    // The caller is the account its credential proves (none for an empty one). Raises
    // CloudException: Unauthenticated (a credential that proves no account), PermissionDenied
    // (rules), InvalidArgument (bad path or field, a document past MaxNesting or
    // MaxDocumentBytes).
    std::optional<StoredDocument> Get(const std::string& documentPath, const Credential& caller) const;
    std::vector<StoredDocument> RunQuery(const QueryCriteria& query, const Credential& caller) const;
    // Every write is checked before anything is stored; then all are stored in one
    // transaction with one commit time, in order, or none is. With `reads`, the commit is
    // refused first with CloudException (Aborted) when anything read has changed since.
    void Commit(const std::vector<DocumentWrite>& writes, const Credential& caller,
                const TransactionReads& reads = {}) const;

    // "a/b" is a document path (even number of non-empty segments), "a" or "a/b/c" a
    // collection path (odd).
    static bool IsDocumentPath(const std::string& path);
    static bool IsCollectionPath(const std::string& path);

private:
    // Tools and tests act as a named account through the operator interface, which the game
    // does not link.
    friend class ServerOperator;
    std::optional<StoredDocument> GetAs(const std::string& documentPath, const std::string& uid) const;
    std::vector<StoredDocument> RunQueryAs(const QueryCriteria& query, const std::string& uid) const;
    void CommitAs(const std::vector<DocumentWrite>& writes, const std::string& uid,
                  const TransactionReads& reads = {}) const;
    IServerStorage& Storage() const { return *_storage; }

    std::shared_ptr<IServerStorage> _storage;
    SecurityRules _rules;
};

// Whether a document's fields pass every filter of the query.
bool MatchesFilters(const MapValue& fields, const std::vector<QueryFilter>& filters);
// Keeps the documents the query returns, in its order, up to its limit.
void ApplyQuery(std::vector<StoredDocument>& documents, const QueryCriteria& query);

}  // namespace Platform::Cloud
