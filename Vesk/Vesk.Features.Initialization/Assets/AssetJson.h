#pragma once
// Reading the serialized fields of configuration assets. A field that is missing or of the
// wrong kind raises FormatException naming the field, so a broken asset fails its import with
// a message that says what to fix.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization::AssetJson {

using Json = nlohmann::ordered_json;

const Json& Field(const Json& json, const char* name);
std::string ReadText(const Json& json, const char* name);
std::int32_t ReadInt32(const Json& json, const char* name);
std::int64_t ReadInt64(const Json& json, const char* name);
std::uint8_t ReadByte(const Json& json, const char* name);

template <typename E>
E ReadEnum(const Json& json, const char* name) {
    return static_cast<E>(ReadByte(json, name));
}

// A nested record, read by T's from_json.
template <typename T>
T ReadRecord(const Json& json, const char* name) {
    const Json& record = Field(json, name);
    if (!record.is_object()) throw Platform::FormatException(std::string("Field '") + name + "' must be a record");
    return record.get<T>();
}

// A list of records, each read by T's from_json.
template <typename T>
std::vector<T> ReadList(const Json& json, const char* name) {
    const Json& list = Field(json, name);
    if (!list.is_array()) throw Platform::FormatException(std::string("Field '") + name + "' must be a list");
    std::vector<T> items;
    items.reserve(list.size());
    for (const auto& entry : list) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!entry.is_string())
                throw Platform::FormatException(std::string("Field '") + name + "' must hold texts only");
            items.push_back(entry.get<std::string>());
        } else {
            if (!entry.is_object())
                throw Platform::FormatException(std::string("Field '") + name + "' must hold records only");
            items.push_back(entry.get<T>());
        }
    }
    return items;
}

}  // namespace Korvashane::Vesk::Features::Initialization::AssetJson
