/*
 * Parses and prints JSON for the storage code: parsing goes through the size and depth limits of
 * JsonLimits, and printing through the library's dump, set to replace invalid UTF-8 instead of
 * throwing.
 */
#include "Platform/Storage/Json.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/JsonLimits.h"

namespace Platform::Storage {

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what) {
    try {
        return ParseLimitedOrderedJson(text);
    } catch (const FormatException& error) {
        // The parser has already shortened this message, so one huge bad token cannot flood the
        // log.
        Log::Warning("Could not parse " + std::string(what) + ": " + error.what());
        return std::nullopt;
    }
}

std::string DumpCompact(const nlohmann::ordered_json& document) {
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string DumpCompact(const nlohmann::json& document) {
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpIndented(const nlohmann::ordered_json& document) {
    return document.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Platform::Storage
