/*
 * Holds the result of one read and looks fields up in it. The constructor used decides whether the
 * document exists: the one without fields leaves it absent and empty, so a valid path finds
 * nothing there.
 */
#include "Platform/Cloud/DocumentSnapshot.h"

#include "Platform/Cloud/Fields.h"

namespace Platform::Cloud {

DocumentSnapshot::DocumentSnapshot(std::string path, SnapshotMetadata metadata)
    : _path(std::move(path)), _metadata(metadata) {}

DocumentSnapshot::DocumentSnapshot(std::string path, MapValue fields, Timestamp updateTime, SnapshotMetadata metadata)
    : _path(std::move(path)), _exists(true), _fields(std::move(fields)), _updateTime(updateTime), _metadata(metadata) {}

std::string DocumentSnapshot::Id() const { return _path.substr(_path.rfind('/') + 1); }

std::optional<Value> DocumentSnapshot::GetField(std::string_view dottedPath) const {
    const Value* value = Fields::Find(_fields, dottedPath);
    // ContainsField differs here: it reports an unfilled server timestamp as present.
    if (!value || value->Kind() == ValueKind::ServerTimestamp) return std::nullopt;
    return *value;
}

bool DocumentSnapshot::ContainsField(std::string_view dottedPath) const {
    return Fields::Find(_fields, dottedPath) != nullptr;
}

}  // namespace Platform::Cloud
