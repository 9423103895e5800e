/*
 * Shows documents as a client with unsent writes and an offline cache would see them. AnswerGet
 * and AnswerQuery start from the server's answer and refresh the cache when it is kept; CachedGet
 * and CachedQuery start from the cache. All four then lay the held writes over the result, queries
 * by way of Snapshots. One mutex guards the flags, the held writes and the cache; Overlay and
 * Snapshots do not lock it and must be called with it held.
 */
#include "Platform/Cloud/ClientView.h"

#include <algorithm>
#include <set>

#include "Platform/Cloud/Fields.h"

namespace Platform::Cloud {
namespace {

// "rooms/a/notes/n" gives "rooms/a/notes". Without a slash rfind returns npos, and the whole path
// comes back.
std::string CollectionOf(const std::string& documentPath) { return documentPath.substr(0, documentPath.rfind('/')); }

}  // namespace

void ClientView::SetHoldingWrites(bool holding) {
    std::lock_guard lock(_mutex);
    _holdingWrites = holding;
}

std::optional<Async::Task<>> ClientView::TryHold(CloudOperation operation, const Credential& caller,
                                                 const std::vector<DocumentWrite>& writes, const TransactionReads& reads) {
    std::lock_guard lock(_mutex);
    // The flag is tested and the write added under one lock, so once SetHoldingWrites(false)
    // returns no further write can slip into the list.
    if (!_holdingWrites) return std::nullopt;
    _held.push_back({operation, caller, writes, {}, reads});
    // The task belongs to the source stored with the write, so it stays unfinished until whoever
    // takes the write settles or drops that source.
    return _held.back().source.Task();
}

std::vector<ClientView::HeldWrite> ClientView::TakeHeld() {
    std::lock_guard lock(_mutex);
    // Leaves an empty list behind in the same locked step, so each held write is handed out once.
    return std::exchange(_held, {});
}

std::size_t ClientView::HeldCount() const {
    std::lock_guard lock(_mutex);
    return _held.size();
}

void ClientView::SetKeepingCache(bool keeping) {
    std::lock_guard lock(_mutex);
    _keepingCache = keeping;
}

void ClientView::SetServingFromCache(bool serving) {
    std::lock_guard lock(_mutex);
    _servingFromCache = serving;
}

bool ClientView::IsServingFromCache() const {
    std::lock_guard lock(_mutex);
    return _servingFromCache;
}

bool ClientView::IsKeepingCache() const {
    std::lock_guard lock(_mutex);
    return _keepingCache;
}

void ClientView::RememberStored(const std::string& path, const std::optional<StoredDocument>& stored) {
    std::lock_guard lock(_mutex);
    if (!_keepingCache) return;
    // With nothing to store the old entry must go, or cached reads would keep showing the document
    // as it was before the write.
    if (stored)
        _cache[path] = *stored;
    else
        _cache.erase(path);
}

bool ClientView::Overlay(const std::string& path, std::optional<StoredDocument>& document) const {
    bool touched = false;
    // Writes apply in the order they were made, each over the result of the one before. On a
    // stored {a:1}, a plain set of {b:2} leaves {b:2}, and a merge after it goes into that. A
    // merge with no document to go into creates one from its own fields. The update time found is
    // kept, as only the server gives a new one.
    for (const auto& held : _held)
        for (const auto& write : held.writes) {
            if (write.path != path) continue;
            touched = true;
            if (write.options == SetOptions::MergeAll && document) {
                Fields::MergeInto(document->fields, write.fields);
            } else {
                // Server times are not known before the server takes the write: they read as no value.
                document = StoredDocument{path, write.fields, document ? document->updateTime : Timestamp()};
            }
        }
    return touched;
}

DocumentSnapshot ClientView::AnswerGet(const std::string& path, std::optional<StoredDocument> found) {
    std::lock_guard lock(_mutex);
    // The cache is refreshed before the overlay, so it holds only what the server answered. Were
    // held writes to get in, they would still show after being dropped.
    if (_keepingCache) {
        if (found)
            _cache[path] = *found;
        else
            _cache.erase(path);
    }
    SnapshotMetadata metadata;
    metadata.hasPendingWrites = Overlay(path, found);
    // Reached only when no held write touched the path, as Overlay always leaves a document when
    // one did.
    if (!found) return DocumentSnapshot(path, metadata);
    return DocumentSnapshot(path, std::move(found->fields), found->updateTime, metadata);
}

DocumentSnapshot ClientView::CachedGet(const std::string& path) const {
    std::lock_guard lock(_mutex);
    std::optional<StoredDocument> found;
    // The entry is copied, so the overlay changes the answer and not the cache.
    if (auto it = _cache.find(path); it != _cache.end()) found = it->second;
    SnapshotMetadata metadata;
    metadata.isFromCache = true;
    metadata.hasPendingWrites = Overlay(path, found);
    if (!found) return DocumentSnapshot(path, metadata);
    return DocumentSnapshot(path, std::move(found->fields), found->updateTime, metadata);
}

std::vector<DocumentSnapshot> ClientView::AnswerQuery(const QueryCriteria& query, std::vector<StoredDocument> found) {
    std::lock_guard lock(_mutex);
    // Only adds or updates: a cached document missing from the answer stays, because it may exist
    // and simply not match the query.
    if (_keepingCache)
        for (const auto& document : found) _cache[document.path] = document;
    return Snapshots(query, std::move(found), false);
}

std::vector<DocumentSnapshot> ClientView::CachedQuery(const QueryCriteria& query) const {
    std::lock_guard lock(_mutex);
    std::vector<StoredDocument> found;
    for (const auto& [path, document] : _cache)
        if (CollectionOf(path) == query.collectionPath) found.push_back(document);
    return Snapshots(query, std::move(found), true);
}

// Held writes may add documents to the result, change them or take them out of it; the
// query is applied again over what the client shows.
std::vector<DocumentSnapshot> ClientView::Snapshots(const QueryCriteria& query, std::vector<StoredDocument> documents,
                                                    bool fromCache) const {
    // A set, because Overlay applies every held write of a path at once; a document with two of
    // them must be handled only once.
    std::set<std::string> pending;
    for (const auto& held : _held)
        for (const auto& write : held.writes)
            if (CollectionOf(write.path) == query.collectionPath) pending.insert(write.path);
    // A server answer without pending writes already fits the query and is left as it came. Cached
    // documents are the whole collection and always need the query applied.
    if (!pending.empty() || fromCache) {
        for (const auto& path : pending) {
            std::optional<StoredDocument> document;
            auto it = std::find_if(documents.begin(), documents.end(), [&](const auto& d) { return d.path == path; });
            if (it != documents.end()) {
                document = std::move(*it);
                documents.erase(it);
            } else if (auto cached = _cache.find(path); cached != _cache.end()) {
                // The server may have left the document out because it did not match, while a held
                // merge makes it match. The cached copy gives that merge its other fields; without
                // it only the written ones would show.
                document = cached->second;
            }
            Overlay(path, document);
            if (document) documents.push_back(std::move(*document));
        }
        // Must follow the overlays: they can change whether a document matches, and they put the
        // changed documents at the end, out of order.
        ApplyQuery(documents, query);
    }
    std::vector<DocumentSnapshot> snapshots;
    snapshots.reserve(documents.size());
    for (auto& document : documents) {
        SnapshotMetadata metadata;
        metadata.isFromCache = fromCache;
        // Looked up before the path is moved into the snapshot on the next step.
        metadata.hasPendingWrites = pending.contains(document.path);
        snapshots.emplace_back(std::move(document.path), std::move(document.fields), document.updateTime, metadata);
    }
    return snapshots;
}

}  // namespace Platform::Cloud
