/*
 * Checked reads of single fields from a JSON record. Field finds the value or throws, and the
 * typed readers build on it by testing the kind before converting. The integer readers share
 * ReadInteger, which gets the allowed range and the wording for the error, so their narrowing
 * casts cannot lose digits.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

#include <limits>

namespace Korvashane::Vesk::Features::Initialization::AssetJson {
namespace {

[[noreturn]] void Refuse(const char* name, const char* expected) {
    throw Platform::FormatException(std::string("Field '") + name + "' must be " + expected);
}

std::int64_t ReadInteger(const Json& json, const char* name, std::int64_t min, std::int64_t max,
                         const char* expected) {
    const Json& value = Field(json, name);
    // Unsigned numbers are compared as uint64 first, because 9223372036854775808 would turn
    // negative if read as int64. For ReadByte, 300 stops here since it exceeds 255.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) Refuse(name, expected);
        return static_cast<std::int64_t>(number);
    }
    // Refuses texts, booleans, null and fractions, even 5.0; a negative integer goes on to the
    // range check.
    if (!value.is_number_integer()) Refuse(name, expected);
    auto number = value.get<std::int64_t>();
    if (number < min || number > max) Refuse(name, expected);
    return number;
}

}  // namespace

// The result refers into the caller's json, so it must not outlive it.
const Json& Field(const Json& json, const char* name) {
    if (!json.is_object()) throw Platform::FormatException(std::string("A record holding '") + name + "' was expected");
    auto found = json.find(name);
    if (found == json.end()) throw Platform::FormatException(std::string("Field '") + name + "' is missing");
    return *found;
}

std::string ReadText(const Json& json, const char* name) {
    const Json& value = Field(json, name);
    if (!value.is_string()) Refuse(name, "a text");
    return value.get<std::string>();
}

std::int32_t ReadInt32(const Json& json, const char* name) {
    return static_cast<std::int32_t>(ReadInteger(json, name, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max(), "a 32-bit integer"));
}

std::int64_t ReadInt64(const Json& json, const char* name) {
    return ReadInteger(json, name, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                       "a 64-bit integer");
}

std::uint8_t ReadByte(const Json& json, const char* name) {
    return static_cast<std::uint8_t>(ReadInteger(json, name, 0, 255, "a number from 0 to 255"));
}

}  // namespace Korvashane::Vesk::Features::Initialization::AssetJson
