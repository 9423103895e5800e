/*
 * Finds, merges, fills in and orders the values of nested field maps. Dotted paths go through
 * SplitFieldPath, so a malformed one throws in Find too. Compare ranks values by kind first and by
 * content second, which gives sorting an answer for mixed kinds, while Comparable tells callers
 * whether two values may be held against each other in a range test.
 */
#include "Platform/Cloud/Fields.h"

#include <algorithm>
#include <cmath>

#include "Platform/Cloud/CloudException.h"

namespace Platform::Cloud::Fields {
namespace {

int KindRank(const Value& v) {
    switch (v.Kind()) {
        case ValueKind::Null: return 0;
        case ValueKind::Boolean: return 1;
        // Integers and doubles share a rank so that 2 sorts before 2.5 by value; timestamps and
        // unfilled markers share one too, and Compare settles the order within it.
        case ValueKind::Integer:
        case ValueKind::Double: return 2;
        case ValueKind::Timestamp:
        case ValueKind::ServerTimestamp: return 3;
        case ValueKind::String: return 4;
        case ValueKind::List: return 5;
        case ValueKind::Map: return 6;
    }
    return 7;
}

template <typename T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareNumbers(const Value& a, const Value& b) {
    // Two integers are compared as such, because a double cannot tell 9007199254740992 from
    // 9007199254740993.
    if (a.Kind() == ValueKind::Integer && b.Kind() == ValueKind::Integer) return Order(a.AsInt64(), b.AsInt64());
    double x = a.AsDouble(), y = b.AsDouble();
    // NaN sorts before every other number, as the server orders it.
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) ? (std::isnan(y) ? 0 : -1) : 1;
    return Order(x, y);
}

void ResolveIn(Value& value, const Timestamp& time) {
    switch (value.Kind()) {
        case ValueKind::ServerTimestamp: value = Value(time); break;
        case ValueKind::Map:
            for (auto& [key, nested] : value.AsMap()) ResolveIn(nested, time);
            break;
        case ValueKind::List:
            for (auto& nested : value.AsList()) ResolveIn(nested, time);
            break;
        default: break;
    }
}

}  // namespace

std::vector<std::string> SplitFieldPath(std::string_view dottedPath) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto dot = dottedPath.find('.', start);
        auto part = dottedPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Refuses an empty path as well as "a.", ".a" and "a..b".
        if (part.empty())
            throw CloudException(CloudErrorCode::InvalidArgument, "invalid field path '" + std::string(dottedPath) + "'");
        parts.emplace_back(part);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

const Value* Find(const MapValue& fields, std::string_view dottedPath) {
    const MapValue* level = &fields;
    const Value* found = nullptr;
    for (const auto& part : SplitFieldPath(dottedPath)) {
        // The path goes on but the last value was not a map: "a.b" finds nothing when "a" is a
        // number. The pointer returned at the end leads into `fields` and is good only while that
        // map is left alone.
        if (!level) return nullptr;
        auto it = level->find(part);
        if (it == level->end()) return nullptr;
        found = &it->second;
        level = found->Kind() == ValueKind::Map ? &found->AsMap() : nullptr;
    }
    return found;
}

void MergeInto(MapValue& target, const MapValue& source) {
    for (const auto& [key, value] : source) {
        auto it = target.find(key);
        // Only a map meeting a map is merged. Anything else is replaced whole, so a list [3]
        // written over [1, 2] leaves [3].
        if (it != target.end() && it->second.Kind() == ValueKind::Map && value.Kind() == ValueKind::Map)
            MergeInto(it->second.AsMap(), value.AsMap());
        else
            target[key] = value;
    }
}

void ResolveServerTimestamps(MapValue& fields, const Timestamp& time) {
    for (auto& [key, value] : fields) ResolveIn(value, time);
}

int Compare(const Value& a, const Value& b) {
    int rankA = KindRank(a), rankB = KindRank(b);
    if (rankA != rankB) return Order(rankA, rankB);
    switch (a.Kind()) {
        case ValueKind::Null: return 0;
        case ValueKind::Boolean: return Order(a.AsBoolean(), b.AsBoolean());
        case ValueKind::Integer:
        case ValueKind::Double: return CompareNumbers(a, b);
        case ValueKind::Timestamp:
        case ValueKind::ServerTimestamp:
            // An unfilled marker sorts after every real time, and two markers are equal.
            if (a.Kind() != b.Kind()) return a.Kind() == ValueKind::ServerTimestamp ? 1 : -1;
            return a.Kind() == ValueKind::Timestamp ? Order(a.AsTimestamp(), b.AsTimestamp()) : 0;
        case ValueKind::String: return Order(a.AsString(), b.AsString());
        case ValueKind::List: {
            const auto& x = a.AsList();
            const auto& y = b.AsList();
            // The first difference decides, then the length: [1, 2] comes before [1, 2, 0], and
            // [1, 3] after [1, 2, 9].
            for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
                if (int c = Compare(x[i], y[i])) return c;
            return Order(x.size(), y.size());
        }
        case ValueKind::Map: {
            const auto& x = a.AsMap();
            const auto& y = b.AsMap();
            auto i = x.begin();
            auto j = y.begin();
            for (; i != x.end() && j != y.end(); ++i, ++j) {
                // Names are compared before values, so {a: 1, b: 2} comes before {a: 1, c: 0}
                // although 2 is greater than 0.
                if (int c = Order(i->first, j->first)) return c;
                if (int c = Compare(i->second, j->second)) return c;
            }
            return Order(x.size(), y.size());
        }
    }
    return 0;
}

bool Comparable(const Value& a, const Value& b) {
    // Needed apart from the kind test below, since an integer and a double differ in kind yet
    // compare by value.
    if (a.IsNumber() && b.IsNumber()) return true;
    return a.Kind() == b.Kind() && a.Kind() != ValueKind::ServerTimestamp;
}

}  // namespace Platform::Cloud::Fields
