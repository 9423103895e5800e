#pragma once
// One field value of a document: null, boolean, integer (kept as 64 bits, as the server
// stores every integer), double, text, timestamp, the server-timestamp marker, a map of
// named values or a list of values.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Cloud/Timestamp.h"

namespace Platform::Cloud {

class Value;
using MapValue = std::map<std::string, Value>;
using ListValue = std::vector<Value>;

enum class ValueKind { Null, Boolean, Integer, Double, String, Timestamp, ServerTimestamp, Map, List };

// Written in place of a time: the server puts its own time of the write there.
struct ServerTimestampMarker {
    bool operator==(const ServerTimestampMarker&) const = default;
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _data(value) {}
    Value(std::int32_t value) : _data(static_cast<std::int64_t>(value)) {}
    Value(std::int64_t value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(Cloud::Timestamp value) : _data(value) {}
    Value(ServerTimestampMarker value) : _data(value) {}
    Value(MapValue value) : _data(std::move(value)) {}
    Value(ListValue value) : _data(std::move(value)) {}

    static Value ServerTimestamp() { return Value(ServerTimestampMarker{}); }

    ValueKind Kind() const { return static_cast<ValueKind>(_data.index()); }
    bool IsNull() const { return Kind() == ValueKind::Null; }
    bool IsNumber() const { return Kind() == ValueKind::Integer || Kind() == ValueKind::Double; }

    // Typed reads; a value of another kind is refused with CloudException (InvalidArgument).
    // An integer reads as a double; a double never reads as an integer.
    bool AsBoolean() const;
    std::int64_t AsInt64() const;
    std::int32_t AsInt32() const;  // also refuses an integer outside 32 bits
    double AsDouble() const;
    const std::string& AsString() const;
    const Cloud::Timestamp& AsTimestamp() const;
    const MapValue& AsMap() const;
    const ListValue& AsList() const;
    MapValue& AsMap();
    ListValue& AsList();

    // Same kind and value; integers and doubles compare by number, as the server does.
    bool operator==(const Value& other) const;
    std::string ToString() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Cloud::Timestamp, ServerTimestampMarker,
                 MapValue, ListValue>
        _data;
};

const char* ToString(ValueKind kind);

}  // namespace Platform::Cloud
