#pragma once
// The stored form of document fields. Every value is a one-key object naming its kind
// ({"s": text}, {"i": 64-bit}, {"d": double}, {"b": bool}, {"t": [seconds, nanos]},
// {"m": {...}}, {"l": [...]}, {"n": null}), so integers, doubles and timestamps come back
// as exactly the kind they were written as.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Cloud/Value.h"

namespace Platform::Cloud::ValueJson {

nlohmann::json Encode(const Value& value);
nlohmann::json EncodeFields(const MapValue& fields);
// Refuses anything that is not the stored form with CloudException (DataLoss).
Value Decode(const nlohmann::json& json);
MapValue DecodeFields(const nlohmann::json& json);

std::string DumpFields(const MapValue& fields);
MapValue ParseFields(std::string_view text);

}  // namespace Platform::Cloud::ValueJson
