/*
 * Implements the checked reads that the data records build on. A caller parses the text, requires
 * an object, then reads fields by key; `what` names the record and goes into the message of each
 * FormatException thrown here. Missing and null are treated alike: 0, false or an empty array.
 */
#include "Scripts/Features/Game/Data/DataJson.h"

#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/JsonLimits.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {
const nlohmann::ordered_json& EmptyArray() {
    // ReadArray returns a reference, so the empty array it hands out has to outlive the call; a
    // static does.
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
    return empty;
}
}  // namespace

nlohmann::ordered_json DataJson::Parse(std::string_view text, std::string_view what) {
    try {
        return Platform::Storage::ParseLimitedOrderedJson(text);
    } catch (const Platform::FormatException& error) {
        // Rethrown with the record's name in front, since the parser's own message cannot tell
        // which text was bad.
        throw Platform::FormatException(std::string(what) + ": not valid JSON (" + error.what() + ")");
    }
}

// Call this before the field reads: find() on a value that is not an object returns end(), so a
// wrong value would read as a record full of defaults.
void DataJson::RequireObject(const nlohmann::ordered_json& value, std::string_view what) {
    if (!value.is_object()) throw Platform::FormatException(std::string(what) + ": expected a JSON object");
}

std::int32_t DataJson::ReadInt32(const nlohmann::ordered_json& object, const char* key, std::string_view what) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return 0;
    if (it->is_number_integer()) {
        // The JSON library keeps non-negative parsed integers as unsigned. They are compared as
        // 64-bit unsigned, because 18446744073709551615 read as signed would become -1 and pass
        // the range test.
        if (it->is_number_unsigned()) {
            const auto v = it->get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(v);
        } else {
            const auto v = it->get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(v);
        }
    }
    // Reached by an integer out of range, such as 2147483648, and by other types; 3.0 is refused
    // too, since it is stored as a float.
    throw Platform::FormatException(std::string(what) + ": field '" + key + "' is not a 32-bit integer");
}

bool DataJson::ReadBool(const nlohmann::ordered_json& object, const char* key, std::string_view what) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean())
        throw Platform::FormatException(std::string(what) + ": field '" + key + "' is not a boolean");
    return it->get<bool>();
}

const nlohmann::ordered_json& DataJson::ReadArray(const nlohmann::ordered_json& object, const char* key,
                                                  std::string_view what) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return EmptyArray();
    if (!it->is_array()) throw Platform::FormatException(std::string(what) + ": field '" + key + "' is not an array");
    // The reference points into `object`, so it must not be used after that JSON value is gone.
    return *it;
}

}  // namespace Korvashane::Tessaline::Features::Game
