/*
 * Converts document fields to tagged JSON text and back. DumpFields and ParseFields are the text
 * ends; between them EncodeFields and Encode, like DecodeFields and Decode, call each other to
 * follow nested maps and lists. Decoding checks the tag and the JSON type of the body together,
 * and content of the wrong shape is reported through Corrupt as DataLoss. A tag added to Encode
 * needs its counterpart in Decode.
 */
#include "Platform/Cloud/ValueJson.h"

#include "Platform/Cloud/CloudException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"

namespace Platform::Cloud::ValueJson {
namespace {

[[noreturn]] void Corrupt(const std::string& what) {
    throw CloudException(CloudErrorCode::DataLoss, "stored document is corrupt: " + what);
}

}  // namespace

nlohmann::json Encode(const Value& value) {
    switch (value.Kind()) {
        // The doubled braces hold one pair whose first item is a string, which nlohmann::json
        // builds as an object: {"n": null}.
        case ValueKind::Null: return {{"n", nullptr}};
        case ValueKind::Boolean: return {{"b", value.AsBoolean()}};
        case ValueKind::Integer: return {{"i", value.AsInt64()}};
        case ValueKind::Double: return {{"d", value.AsDouble()}};
        case ValueKind::String: return {{"s", value.AsString()}};
        case ValueKind::Timestamp: {
            const auto& t = value.AsTimestamp();
            return {{"t", nlohmann::json::array({t.Seconds(), t.Nanoseconds()})}};
        }
        case ValueKind::ServerTimestamp:
            // The server resolves every marker before it stores a document.
            throw CloudException(CloudErrorCode::Internal, "a server timestamp marker cannot be stored");
        case ValueKind::Map: return {{"m", EncodeFields(value.AsMap())}};
        case ValueKind::List: {
            auto list = nlohmann::json::array();
            for (const auto& item : value.AsList()) list.push_back(Encode(item));
            return {{"l", std::move(list)}};
        }
    }
    return {};
}

nlohmann::json EncodeFields(const MapValue& fields) {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : fields) object[key] = Encode(value);
    return object;
}

Value Decode(const nlohmann::json& json) {
    // The size check also guarantees that begin() below points at an entry.
    if (!json.is_object() || json.size() != 1) Corrupt("a value is not a one-key object");
    auto entry = json.begin();
    const std::string& tag = entry.key();
    const nlohmann::json& body = entry.value();
    if (tag == "n" && body.is_null()) return Value();
    if (tag == "b" && body.is_boolean()) return Value(body.get<bool>());
    // An integer body is required here, so {"i": 3.5} is refused, while the next tag takes any
    // number: {"d": 3} reads as the double 3.0.
    if (tag == "i" && body.is_number_integer()) return Value(body.get<std::int64_t>());
    if (tag == "d" && body.is_number()) return Value(body.get<double>());
    if (tag == "s" && body.is_string()) return Value(body.get<std::string>());
    if (tag == "t" && body.is_array() && body.size() == 2 && body[0].is_number_integer() &&
        body[1].is_number_integer()) {
        // Read as 64 bits and checked before narrowing; 4294967296 cast straight to 32 bits would
        // pass as 0. Checking here also reports bad data as DataLoss, where the Timestamp
        // constructor would throw ArgumentOutOfRangeException.
        auto nanos = body[1].get<std::int64_t>();
        if (nanos < 0 || nanos > 999'999'999) Corrupt("timestamp nanoseconds out of range");
        return Value(Timestamp(body[0].get<std::int64_t>(), static_cast<std::int32_t>(nanos)));
    }
    // No type test on the body is needed, since DecodeFields refuses anything but an object.
    if (tag == "m") return Value(DecodeFields(body));
    if (tag == "l" && body.is_array()) {
        ListValue list;
        list.reserve(body.size());
        for (const auto& item : body) list.push_back(Decode(item));
        return Value(std::move(list));
    }
    // A known tag whose body has the wrong type falls through to here too, as {"b": 1} does.
    Corrupt("unknown value tag '" + Storage::TextExcerpt(tag) + "'");
}

MapValue DecodeFields(const nlohmann::json& json) {
    if (!json.is_object()) Corrupt("the fields are not an object");
    MapValue fields;
    for (const auto& [key, value] : json.items()) fields.emplace(key, Decode(value));
    return fields;
}

std::string DumpFields(const MapValue& fields) {
    // The -1 gives compact text on one line. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default handler would throw, so such bytes do not come back unchanged.
    return EncodeFields(fields).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

MapValue ParseFields(std::string_view text) {
    nlohmann::json json;
    try {
        json = Storage::ParseLimitedJson(text);
    } catch (const FormatException& error) {
        // Turns the parser's FormatException into the same DataLoss error as a wrong structure, so
        // callers meet one error for both.
        Corrupt(std::string("not valid JSON (") + error.what() + ")");
    }
    return DecodeFields(json);
}

}  // namespace Platform::Cloud::ValueJson
