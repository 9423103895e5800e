#pragma once
// The documents a query returned, in the server's order.
#include <vector>

#include "Platform/Cloud/DocumentSnapshot.h"

namespace Platform::Cloud {

class QuerySnapshot {
public:
    QuerySnapshot() = default;
    QuerySnapshot(std::vector<DocumentSnapshot> documents, SnapshotMetadata metadata = {})
        : _documents(std::move(documents)), _metadata(metadata) {}

    const std::vector<DocumentSnapshot>& Documents() const { return _documents; }
    // Hands the documents over without copying them; the snapshot is left empty.
    std::vector<DocumentSnapshot> TakeDocuments() && { return std::move(_documents); }
    std::size_t Size() const { return _documents.size(); }
    const SnapshotMetadata& Metadata() const { return _metadata; }

private:
    std::vector<DocumentSnapshot> _documents;
    SnapshotMetadata _metadata;
};

}  // namespace Platform::Cloud
