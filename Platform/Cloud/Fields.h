#pragma once
// Operations on a document's fields that the server and the snapshots share.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Cloud/Value.h"

namespace Platform::Cloud::Fields {

// "a.b.c" -> {"a", "b", "c"}. An empty path or an empty component is refused with
// CloudException (InvalidArgument).
std::vector<std::string> SplitFieldPath(std::string_view dottedPath);

// The value at a dotted path through nested maps; null pointer when any step is missing.
const Value* Find(const MapValue& fields, std::string_view dottedPath);

// Merge of a write into a stored document: every field of `source` is set; where both sides
// hold a map, the maps are merged field by field; other stored fields stay.
void MergeInto(MapValue& target, const MapValue& source);

// Replaces every server-timestamp marker, in nested maps and lists too, by `time`.
void ResolveServerTimestamps(MapValue& fields, const Timestamp& time);

// The server's total order across kinds: null < boolean < number < timestamp < string <
// list < map; numbers by value whatever their kind. Answers <0, 0 or >0.
int Compare(const Value& a, const Value& b);
// Whether range filters may compare the two (same kind, or both numbers).
bool Comparable(const Value& a, const Value& b);

}  // namespace Platform::Cloud::Fields
