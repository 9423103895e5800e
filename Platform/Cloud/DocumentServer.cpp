/*
 * Answers reads, queries and commits against the storage on behalf of an account. The public calls
 * first turn the credential into a uid, then the matching "As" method checks the input, asks the
 * rules and only then touches documents. A commit checks its writes before opening the storage
 * transaction, and inside it compares the earlier reads, then merges, judges and stores write by
 * write. Queries and the recheck of a transaction's reads share ApplyQuery, so both see the same
 * filtering, order and limit.
 */
#include "Platform/Cloud/DocumentServer.h"

#include <algorithm>
#include <string_view>

#include "Platform/Cloud/AccountSecrets.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/Fields.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"

namespace Platform::Cloud {
namespace {

// Slashes plus one: "a/b/c" has 3 segments. A malformed path gives 0, which is even, so
// IsDocumentPath has to rule out zero itself while the odd test for collections already does.
std::size_t SegmentCount(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) return 0;
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) + 1;
}

// A view into the path: sorting compares ids without making a string for each comparison.
std::string_view IdOf(const std::string& path) { return std::string_view(path).substr(path.rfind('/') + 1); }

void RequireDocumentPath(const std::string& path) {
    if (!DocumentServer::IsDocumentPath(path))
        throw CloudException(CloudErrorCode::InvalidArgument, "'" + path + "' is not a document path");
}

void CheckValue(const Value& value, std::size_t depth);

// Nesting is bounded before anything walks the fields recursively: a document one player
// stores is read by others.
void CheckFields(const MapValue& fields, std::size_t depth) {
    // The document's own fields are depth 0, so depth 20 still passes and 21 is refused.
    if (depth > DocumentServer::MaxNesting)
        throw CloudException(CloudErrorCode::InvalidArgument,
                             "a document nests deeper than " + std::to_string(DocumentServer::MaxNesting) + " levels");
    for (const auto& [key, value] : fields) {
        if (key.empty()) throw CloudException(CloudErrorCode::InvalidArgument, "a field name is empty");
        CheckValue(value, depth);
    }
}

void CheckValue(const Value& value, std::size_t depth) {
    if (value.Kind() == ValueKind::Map) CheckFields(value.AsMap(), depth + 1);
    if (value.Kind() != ValueKind::List) return;
    // A list checks its own level here, because a list that is empty or holds only plain values
    // would never reach the check in CheckFields. A map inside a top-level list is therefore at
    // depth 2: one for the list, one for the map.
    if (depth + 1 > DocumentServer::MaxNesting)
        throw CloudException(CloudErrorCode::InvalidArgument,
                             "a document nests deeper than " + std::to_string(DocumentServer::MaxNesting) + " levels");
    for (const auto& item : value.AsList()) CheckValue(item, depth + 1);
}

// About the stored size: texts and names as they are, every other value a few bytes.
std::size_t StoredSize(const Value& value);

std::size_t StoredSize(const MapValue& fields) {
    // For example, one field "hp" holding an integer counts 2 + (2 + 8 + 24) = 36.
    std::size_t size = 2;
    for (const auto& [key, value] : fields) size += key.size() + 8 + StoredSize(value);
    return size;
}

std::size_t StoredSize(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::String: return value.AsString().size() + 8;
        case ValueKind::Map: return StoredSize(value.AsMap()) + 8;
        case ValueKind::List: {
            std::size_t size = 8;
            // A list of two integers counts 8 + 2 * (24 + 1) = 58.
            for (const auto& item : value.AsList()) size += StoredSize(item) + 1;
            return size;
        }
        default: return 24;
    }
}

void CheckDocument(const MapValue& fields) {
    // Nesting goes first because StoredSize recurses without a bound of its own.
    CheckFields(fields, 0);
    if (StoredSize(fields) > DocumentServer::MaxDocumentBytes)
        throw CloudException(CloudErrorCode::InvalidArgument,
                             "a document is larger than " + std::to_string(DocumentServer::MaxDocumentBytes) + " bytes");
}

bool Matches(const Value& field, const QueryFilter& filter) {
    switch (filter.op) {
        case FilterOperator::Equal: return field == filter.value;
        case FilterOperator::In:
            for (const auto& candidate : filter.value.AsList())
                if (field == candidate) return true;
            return false;
        case FilterOperator::GreaterThanOrEqual:
            // Compare also orders values of different kinds, so without the Comparable test a text
            // would pass ">= 5" merely because texts rank above numbers.
            return Fields::Comparable(field, filter.value) && Fields::Compare(field, filter.value) >= 0;
        case FilterOperator::LessThanOrEqual:
            return Fields::Comparable(field, filter.value) && Fields::Compare(field, filter.value) <= 0;
    }
    return false;
}

void Validate(const QueryCriteria& query) {
    if (!DocumentServer::IsCollectionPath(query.collectionPath))
        throw CloudException(CloudErrorCode::InvalidArgument, "'" + query.collectionPath + "' is not a collection path");
    for (const auto& filter : query.filters) {
        // Called only for its exception. Without it, a malformed field path would go unnoticed
        // whenever no document gets as far as being tested against it, as in an empty collection.
        Fields::SplitFieldPath(filter.fieldPath);
        // Matches calls AsList on the value of an In filter without looking at its kind, so it
        // relies on this check.
        if (filter.op == FilterOperator::In && (filter.value.Kind() != ValueKind::List || filter.value.AsList().empty()))
            throw CloudException(CloudErrorCode::InvalidArgument, "an 'in' filter needs a non-empty list of values");
    }
    for (const auto& order : query.orders) Fields::SplitFieldPath(order.fieldPath);
    // ApplyQuery casts the limit to an unsigned size; a negative one would turn into a huge number
    // and cut nothing.
    if (query.limit && *query.limit <= 0)
        throw CloudException(CloudErrorCode::InvalidArgument, "a query limit must be positive");
}

bool SameDocument(const StoredDocument& a, const StoredDocument& b) {
    // The update time counts too: a document stored again with equal fields but at another time is
    // no longer the same.
    return a.path == b.path && a.updateTime == b.updateTime && a.fields == b.fields;
}

bool SameDocument(const std::optional<StoredDocument>& a, const std::optional<StoredDocument>& b) {
    // Absent then and absent now is unchanged; absent on one side only means the document was
    // created or deleted in between.
    if (!a || !b) return !a && !b;
    return SameDocument(*a, *b);
}

[[noreturn]] void RefuseChanged(const std::string& what) {
    throw CloudException(CloudErrorCode::Aborted, what + " has changed since the transaction read it");
}

void RequireUnchanged(IStorageTransaction& transaction, const TransactionReads& reads) {
    for (const auto& read : reads.documents)
        if (!SameDocument(transaction.Get(read.path), read.seen)) RefuseChanged("'" + read.path + "'");
    for (const auto& read : reads.queries) {
        // The query is run again in full and compared element by element, so order matters as well
        // as content. A change to a document the query does not return, such as one beyond its
        // limit, does not refuse the commit unless it alters the result.
        auto now = transaction.ListCollection(read.query.collectionPath);
        ApplyQuery(now, read.query);
        if (!std::equal(now.begin(), now.end(), read.seen.begin(), read.seen.end(),
                        [](const StoredDocument& a, const StoredDocument& b) { return SameDocument(a, b); }))
            RefuseChanged("the result of a query of '" + read.query.collectionPath + "'");
    }
}

}  // namespace

bool MatchesFilters(const MapValue& fields, const std::vector<QueryFilter>& filters) {
    for (const auto& filter : filters) {
        const Value* field = Fields::Find(fields, filter.fieldPath);
        // A missing field fails whatever the operator is, while an empty filter list lets every
        // document pass.
        if (!field || !Matches(*field, filter)) return false;
    }
    return true;
}

void ApplyQuery(std::vector<StoredDocument>& documents, const QueryCriteria& query) {
    // This has to come before the sort: the comparison below dereferences what Find returns for
    // each ordered field, and only documents that have them all are left.
    std::erase_if(documents, [&](const StoredDocument& d) {
        if (!MatchesFilters(d.fields, query.filters)) return true;
        // A document without an ordered field is not in the result, as on the server.
        for (const auto& order : query.orders)
            if (!Fields::Find(d.fields, order.fieldPath)) return true;
        return false;
    });
    // Ties are broken by document id, in the direction of the last order.
    const bool idDescending = !query.orders.empty() && query.orders.back().direction == Direction::Descending;
    // With one descending order on a score, documents a = 5, b = 5 and c = 7 come out as c, b, a.
    // Ids differ within a collection, so no two of its documents tie completely and the result is
    // the same on every run.
    const auto before = [&](const StoredDocument& a, const StoredDocument& b) {
        for (const auto& order : query.orders) {
            int c = Fields::Compare(*Fields::Find(a.fields, order.fieldPath), *Fields::Find(b.fields, order.fieldPath));
            if (c != 0) return order.direction == Direction::Ascending ? c < 0 : c > 0;
        }
        return idDescending ? IdOf(a.path) > IdOf(b.path) : IdOf(a.path) < IdOf(b.path);
    };
    // The storage lists a collection in path order, which is often the order asked for.
    if (!std::is_sorted(documents.begin(), documents.end(), before))
        std::stable_sort(documents.begin(), documents.end(), before);
    // Cut only after sorting, so that the limit keeps the first documents in the query's order and
    // not the first ones the storage listed.
    if (query.limit && documents.size() > static_cast<std::size_t>(*query.limit))
        documents.resize(static_cast<std::size_t>(*query.limit));
}

DocumentServer::DocumentServer(std::shared_ptr<IServerStorage> storage, SecurityRules rules)
    : _storage(std::move(storage)), _rules(std::move(rules)) {
    // Every other method dereferences the storage without a check and depends on this one.
    if (!_storage) throw ArgumentNullException("storage");
}

bool DocumentServer::IsDocumentPath(const std::string& path) {
    auto n = SegmentCount(path);
    return n > 0 && n % 2 == 0;
}

bool DocumentServer::IsCollectionPath(const std::string& path) { return SegmentCount(path) % 2 == 1; }

std::optional<StoredDocument> DocumentServer::Get(const std::string& documentPath, const Credential& caller) const {
    return GetAs(documentPath, AccountSecrets::Verify(*_storage, caller));
}

std::vector<StoredDocument> DocumentServer::RunQuery(const QueryCriteria& query, const Credential& caller) const {
    return RunQueryAs(query, AccountSecrets::Verify(*_storage, caller));
}

void DocumentServer::Commit(const std::vector<DocumentWrite>& writes, const Credential& caller,
                            const TransactionReads& reads) const {
    CommitAs(writes, AccountSecrets::Verify(*_storage, caller), reads);
}

std::optional<StoredDocument> DocumentServer::GetAs(const std::string& documentPath, const std::string& uid) const {
    RequireDocumentPath(documentPath);
    // Refused before the storage is read, so the answer is the same whether or not the document
    // exists.
    if (!_rules.CanReadDocument(documentPath, uid))
        throw CloudException(CloudErrorCode::PermissionDenied, "missing or insufficient permissions to read '" + documentPath + "'");
    return _storage->Get(documentPath);
}

std::vector<StoredDocument> DocumentServer::RunQueryAs(const QueryCriteria& query, const std::string& uid) const {
    // Comes before the rules and the storage, so both are given a well-formed collection path.
    Validate(query);
    if (!_rules.CanListCollection(query.collectionPath, uid))
        throw CloudException(CloudErrorCode::PermissionDenied,
                             "missing or insufficient permissions to query '" + query.collectionPath + "'");
    auto documents = _storage->ListCollection(query.collectionPath);
    ApplyQuery(documents, query);
    return documents;
}

void DocumentServer::CommitAs(const std::vector<DocumentWrite>& writes, const std::string& uid,
                              const TransactionReads& reads) const {
    // The whole batch is checked first, so a malformed last write fails before the storage
    // transaction is opened.
    for (const auto& write : writes) {
        RequireDocumentPath(write.path);
        CheckDocument(write.fields);
    }
    // With nothing to store, the call succeeds here without comparing `reads`.
    if (writes.empty()) return;
    // Taken once for the batch: every document gets the same update time, and every server
    // timestamp in the batch resolves to it.
    const auto commitTime = Timestamp::FromTimePoint(Time::UtcNow());
    // The rules judge each document as the write would leave it (a merge with what is stored,
    // and with the batch's earlier writes); a refusal throws out of the transaction, which
    // then keeps nothing of the batch.
    _storage->Transact([&](IStorageTransaction& transaction) {
        // Checked under the storage's write lock, so nothing can change between the check
        // and the writes.
        RequireUnchanged(transaction, reads);
        for (const auto& write : writes) {
            StoredDocument document{write.path, write.fields, commitTime};
            if (write.options == SetOptions::MergeAll) {
                // Merging {m: {y: 2}} into a stored {a: 1, m: {x: 1}} gives {a: 1, m: {x: 1, y:
                // 2}}. If nothing is stored under the path, the write's own fields stand as the
                // whole document, just as with Overwrite.
                if (auto existing = transaction.Get(write.path)) {
                    document.fields = std::move(existing->fields);
                    Fields::MergeInto(document.fields, write.fields);
                }
            }
            // Must follow the merge, since the rules need the resulting fields and not just the
            // ones sent. It precedes the timestamp step, so the rules see server-timestamp
            // markers, not the commit time.
            if (!_rules.CanWriteDocument(write.path, document.fields, uid))
                throw CloudException(CloudErrorCode::PermissionDenied,
                                     "missing or insufficient permissions to write '" + write.path + "'");
            Fields::ResolveServerTimestamps(document.fields, commitTime);
            transaction.Put(document);
        }
    });
}

}  // namespace Platform::Cloud
