#pragma once
// One document as a read saw it: whether it exists, its fields and where it came from.
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Cloud/Timestamp.h"
#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {

struct SnapshotMetadata {
    // Local writes the server has not confirmed yet are part of what the snapshot shows.
    bool hasPendingWrites = false;
    // Served from the client's cache instead of the server.
    bool isFromCache = false;
};

class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    // A document that does not exist.
    explicit DocumentSnapshot(std::string path, SnapshotMetadata metadata = {});
    DocumentSnapshot(std::string path, MapValue fields, Timestamp updateTime, SnapshotMetadata metadata = {});

    const std::string& Path() const { return _path; }
    std::string Id() const;
    bool Exists() const { return _exists; }
    const SnapshotMetadata& Metadata() const { return _metadata; }
    const MapValue& Fields() const { return _fields; }
    const Timestamp& UpdateTime() const { return _updateTime; }

    // The field at a dotted path through nested maps. A server timestamp the server has not
    // filled in yet reads as no value. An invalid path raises CloudException (InvalidArgument).
    std::optional<Value> GetField(std::string_view dottedPath) const;
    bool ContainsField(std::string_view dottedPath) const;

private:
    std::string _path;
    bool _exists = false;
    MapValue _fields;
    Timestamp _updateTime;
    SnapshotMetadata _metadata;
};

}  // namespace Platform::Cloud
