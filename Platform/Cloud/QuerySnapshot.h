#pragma once
// The documents a query returned, in the server's order. The documents are immutable and
// shared: copying a snapshot (as every awaiter of a query does) copies no document.
#include <memory>
#include <vector>

#include "Platform/Cloud/DocumentSnapshot.h"

namespace Platform::Cloud {

class QuerySnapshot {
public:
    QuerySnapshot() = default;
    explicit QuerySnapshot(std::vector<DocumentSnapshot> documents, SnapshotMetadata metadata = {})
        : _documents(std::make_shared<const std::vector<DocumentSnapshot>>(std::move(documents))), _metadata(metadata) {}

    const std::vector<DocumentSnapshot>& Documents() const { return _documents ? *_documents : Empty(); }
    // The document at an index, kept alive by the shared documents instead of copied.
    std::shared_ptr<const DocumentSnapshot> Share(std::size_t index) const {
        return {_documents, &Documents().at(index)};
    }
    std::size_t Size() const { return _documents ? _documents->size() : 0; }
    const SnapshotMetadata& Metadata() const { return _metadata; }

private:
    static const std::vector<DocumentSnapshot>& Empty() {
        static const std::vector<DocumentSnapshot> none;
        return none;
    }

    std::shared_ptr<const std::vector<DocumentSnapshot>> _documents;
    SnapshotMetadata _metadata;
};

}  // namespace Platform::Cloud
