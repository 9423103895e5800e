#include "Platform/Cloud/DocumentServer.h"

#include <algorithm>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/Fields.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"

namespace Platform::Cloud {
namespace {

std::size_t SegmentCount(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) return 0;
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')) + 1;
}

std::string IdOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void RequireDocumentPath(const std::string& path) {
    if (!DocumentServer::IsDocumentPath(path))
        throw CloudException(CloudErrorCode::InvalidArgument, "'" + path + "' is not a document path");
}

void CheckFieldNames(const MapValue& fields) {
    for (const auto& [key, value] : fields) {
        if (key.empty()) throw CloudException(CloudErrorCode::InvalidArgument, "a field name is empty");
        if (value.Kind() == ValueKind::Map) CheckFieldNames(value.AsMap());
    }
}

bool Matches(const Value& field, const QueryFilter& filter) {
    switch (filter.op) {
        case FilterOperator::Equal: return field == filter.value;
        case FilterOperator::In:
            for (const auto& candidate : filter.value.AsList())
                if (field == candidate) return true;
            return false;
        case FilterOperator::GreaterThanOrEqual:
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
        Fields::SplitFieldPath(filter.fieldPath);
        if (filter.op == FilterOperator::In && (filter.value.Kind() != ValueKind::List || filter.value.AsList().empty()))
            throw CloudException(CloudErrorCode::InvalidArgument, "an 'in' filter needs a non-empty list of values");
    }
    for (const auto& order : query.orders) Fields::SplitFieldPath(order.fieldPath);
    if (query.limit && *query.limit <= 0)
        throw CloudException(CloudErrorCode::InvalidArgument, "a query limit must be positive");
}

}  // namespace

bool MatchesFilters(const MapValue& fields, const std::vector<QueryFilter>& filters) {
    for (const auto& filter : filters) {
        const Value* field = Fields::Find(fields, filter.fieldPath);
        if (!field || !Matches(*field, filter)) return false;
    }
    return true;
}

DocumentServer::DocumentServer(std::shared_ptr<IServerStorage> storage, SecurityRules rules)
    : _storage(std::move(storage)), _rules(std::move(rules)) {
    if (!_storage) throw ArgumentNullException("storage");
}

bool DocumentServer::IsDocumentPath(const std::string& path) {
    auto n = SegmentCount(path);
    return n > 0 && n % 2 == 0;
}

bool DocumentServer::IsCollectionPath(const std::string& path) { return SegmentCount(path) % 2 == 1; }

std::optional<StoredDocument> DocumentServer::Get(const std::string& documentPath, const std::string& uid) const {
    RequireDocumentPath(documentPath);
    if (!_rules.CanReadDocument(documentPath, uid))
        throw CloudException(CloudErrorCode::PermissionDenied, "missing or insufficient permissions to read '" + documentPath + "'");
    return _storage->Get(documentPath);
}

std::vector<StoredDocument> DocumentServer::RunQuery(const QueryCriteria& query, const std::string& uid) const {
    Validate(query);
    if (!_rules.CanListCollection(query.collectionPath, uid))
        throw CloudException(CloudErrorCode::PermissionDenied,
                             "missing or insufficient permissions to query '" + query.collectionPath + "'");
    auto documents = _storage->ListCollection(query.collectionPath);
    std::erase_if(documents, [&](const StoredDocument& d) {
        if (!MatchesFilters(d.fields, query.filters)) return true;
        // A document without an ordered field is not in the result, as on the server.
        for (const auto& order : query.orders)
            if (!Fields::Find(d.fields, order.fieldPath)) return true;
        return false;
    });
    // Ties are broken by document id, in the direction of the last order.
    const bool idDescending = !query.orders.empty() && query.orders.back().direction == Direction::Descending;
    std::stable_sort(documents.begin(), documents.end(), [&](const StoredDocument& a, const StoredDocument& b) {
        for (const auto& order : query.orders) {
            int c = Fields::Compare(*Fields::Find(a.fields, order.fieldPath), *Fields::Find(b.fields, order.fieldPath));
            if (c != 0) return order.direction == Direction::Ascending ? c < 0 : c > 0;
        }
        return idDescending ? IdOf(a.path) > IdOf(b.path) : IdOf(a.path) < IdOf(b.path);
    });
    if (query.limit && documents.size() > static_cast<std::size_t>(*query.limit))
        documents.resize(static_cast<std::size_t>(*query.limit));
    return documents;
}

void DocumentServer::Commit(const std::vector<DocumentWrite>& writes, const std::string& uid) const {
    for (const auto& write : writes) {
        RequireDocumentPath(write.path);
        CheckFieldNames(write.fields);
        if (!_rules.CanWriteDocument(write.path, uid))
            throw CloudException(CloudErrorCode::PermissionDenied, "missing or insufficient permissions to write '" + write.path + "'");
    }
    if (writes.empty()) return;
    const auto commitTime = Timestamp::FromTimePoint(Time::UtcNow());
    _storage->Transact([&](IStorageTransaction& transaction) {
        for (const auto& write : writes) {
            StoredDocument document{write.path, write.fields, commitTime};
            if (write.options == SetOptions::MergeAll) {
                if (auto existing = transaction.Get(write.path)) {
                    document.fields = std::move(existing->fields);
                    Fields::MergeInto(document.fields, write.fields);
                }
            }
            Fields::ResolveServerTimestamps(document.fields, commitTime);
            transaction.Put(document);
        }
    });
}

}  // namespace Platform::Cloud
