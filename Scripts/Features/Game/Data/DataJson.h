#pragma once
// Reading of the game's plain data records from JSON, as the engine's serializer for plain
// records does: a missing key reads as the field's default, but a value of the wrong type or
// out of the 32-bit range is refused with a FormatException naming the field.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Korvashane::Tessaline::Features::Game {

class DataJson {
public:
    static nlohmann::ordered_json Parse(std::string_view text, std::string_view what);
    static void RequireObject(const nlohmann::ordered_json& value, std::string_view what);
    static std::int32_t ReadInt32(const nlohmann::ordered_json& object, const char* key, std::string_view what);
    static bool ReadBool(const nlohmann::ordered_json& object, const char* key, std::string_view what);
    // The array under `key`; an empty array when the key is missing or null.
    static const nlohmann::ordered_json& ReadArray(const nlohmann::ordered_json& object, const char* key,
                                                   std::string_view what);
};

}  // namespace Korvashane::Tessaline::Features::Game
