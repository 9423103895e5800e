/*
 * Implements the typed reads, comparison and text form of a field value. The kind is the index of
 * the variant's active alternative, so ValueKind and the variant's type list must stay in the same
 * order; a kind added to one needs its place in the other and a case in both switches here. Typed
 * reads test the alternative and end in WrongKind on a mismatch. Maps and lists hold values
 * themselves, so comparison and text output recurse through them.
 */
#include "Platform/Cloud/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Platform/Cloud/CloudException.h"

namespace Platform::Cloud {
namespace {

// Being noreturn, it lets the typed reads end with this call and no return statement.
[[noreturn]] void WrongKind(ValueKind actual, const char* wanted) {
    throw CloudException(CloudErrorCode::InvalidArgument,
                         std::string("a value of kind ") + ToString(actual) + " cannot be read as " + wanted);
}

std::string FormatDouble(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale: 0.1 gives "0.1" and 1.0 gives "1". It adds no terminating zero, so the
    // end comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

const char* ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null: return "null";
        case ValueKind::Boolean: return "boolean";
        case ValueKind::Integer: return "integer";
        case ValueKind::Double: return "double";
        case ValueKind::String: return "string";
        case ValueKind::Timestamp: return "timestamp";
        case ValueKind::ServerTimestamp: return "server timestamp";
        case ValueKind::Map: return "map";
        case ValueKind::List: return "list";
    }
    return "unknown";
}

bool Value::AsBoolean() const {
    if (auto v = std::get_if<bool>(&_data)) return *v;
    WrongKind(Kind(), "boolean");
}

std::int64_t Value::AsInt64() const {
    if (auto v = std::get_if<std::int64_t>(&_data)) return *v;
    WrongKind(Kind(), "a 64-bit integer");
}

std::int32_t Value::AsInt32() const {
    auto value = AsInt64();
    // The check precedes the narrowing cast: 2147483647 passes, 2147483648 is refused instead of
    // changing its value.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw CloudException(CloudErrorCode::InvalidArgument, "the integer " + std::to_string(value) + " does not fit 32 bits");
    return static_cast<std::int32_t>(value);
}

double Value::AsDouble() const {
    if (auto v = std::get_if<double>(&_data)) return *v;
    // Integers beyond 2^53 in magnitude may be rounded here, since a double cannot hold each of
    // them.
    if (auto v = std::get_if<std::int64_t>(&_data)) return static_cast<double>(*v);
    WrongKind(Kind(), "a double");
}

const std::string& Value::AsString() const {
    if (auto v = std::get_if<std::string>(&_data)) return *v;
    WrongKind(Kind(), "a string");
}

const Cloud::Timestamp& Value::AsTimestamp() const {
    if (auto v = std::get_if<Cloud::Timestamp>(&_data)) return *v;
    WrongKind(Kind(), "a timestamp");
}

const MapValue& Value::AsMap() const {
    if (auto v = std::get_if<MapValue>(&_data)) return *v;
    WrongKind(Kind(), "a map");
}

// Returns a reference into this value, so the map can be edited in place.
MapValue& Value::AsMap() {
    if (auto v = std::get_if<MapValue>(&_data)) return *v;
    WrongKind(Kind(), "a map");
}

const ListValue& Value::AsList() const {
    if (auto v = std::get_if<ListValue>(&_data)) return *v;
    WrongKind(Kind(), "a list");
}

ListValue& Value::AsList() {
    if (auto v = std::get_if<ListValue>(&_data)) return *v;
    WrongKind(Kind(), "a list");
}

bool Value::operator==(const Value& other) const {
    if (IsNumber() && other.IsNumber()) {
        // Two integers are compared as integers because doubles would merge neighbours:
        // 9007199254740993 and 9007199254740992 become the same double. A mixed pair goes through
        // doubles, so integer 3 equals double 3.0.
        if (Kind() == ValueKind::Integer && other.Kind() == ValueKind::Integer) return AsInt64() == other.AsInt64();
        return AsDouble() == other.AsDouble();
    }
    // The variant compares the alternative first, then its content. Elements of maps and lists
    // come back to this operator, so {a: 1} equals {a: 1.0}. ServerTimestamp markers are equal to
    // each other.
    return _data == other._data;
}

std::string Value::ToString() const {
    switch (Kind()) {
        case ValueKind::Null: return "null";
        case ValueKind::Boolean: return AsBoolean() ? "true" : "false";
        case ValueKind::Integer: return std::to_string(AsInt64());
        case ValueKind::Double: return FormatDouble(AsDouble());
        case ValueKind::String: return "\"" + AsString() + "\"";
        case ValueKind::Timestamp: return AsTimestamp().ToString();
        case ValueKind::ServerTimestamp: return "ServerTimestamp";
        case ValueKind::Map: {
            std::string text = "{";
            bool first = true;
            // Entries come out in key order, as std::map keeps them, for example {a: 1, b: [true,
            // null]}.
            for (const auto& [key, value] : AsMap()) {
                if (!first) text += ", ";
                first = false;
                text += key + ": " + value.ToString();
            }
            return text + "}";
        }
        case ValueKind::List: {
            std::string text = "[";
            bool first = true;
            for (const auto& value : AsList()) {
                if (!first) text += ", ";
                first = false;
                text += value.ToString();
            }
            return text + "]";
        }
    }
    return {};
}

}  // namespace Platform::Cloud
