/*
 * Reads the catalog asset into entries, accepting the whole list or none of it. FromJsonText
 * checks the shape step by step and throws at the first mismatch. Load fetches the resource,
 * parses it and turns a missing resource or a FormatException into a log line and a null pointer,
 * so its callers test for null.
 */
#include "Scripts/Features/Game/Catalog/CatalogLibrary.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/JsonLimits.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

std::string RequireText(const nlohmann::json& entry, const char* key) {
    auto found = entry.find(key);
    // Tested before get, whose own type error is not a FormatException and would pass through
    // Load's catch. An empty text is accepted.
    if (found == entry.end() || !found->is_string())
        throw Platform::FormatException(std::string("Catalog Library: an item has no text '") + key + "'");
    return found->get<std::string>();
}

}  // namespace

CatalogLibrary CatalogLibrary::FromJsonText(std::string_view text) {
    nlohmann::json json;
    try {
        json = Platform::Storage::ParseLimitedJson(text);
    } catch (const Platform::FormatException& error) {
        // Thrown again with the catalog's name in front, so the line Load logs tells which asset
        // failed.
        throw Platform::FormatException(std::string("Catalog Library: not a JSON object (") + error.what() + ")");
    }
    if (!json.is_object()) throw Platform::FormatException("Catalog Library: not a JSON object");
    auto items = json.find("_items");
    if (items == json.end() || !items->is_array())
        throw Platform::FormatException("Catalog Library: no list '_items'");
    // An empty list is valid and gives an empty library.
    std::vector<CatalogItemDataEntry> entries;
    for (const auto& entry : *items) {
        if (!entry.is_object())
            throw Platform::FormatException("Catalog Library: an item is not an object");
        auto type = entry.find("_itemType");
        // The range is tested on the JSON number before it is narrowed: 4294967297 would otherwise
        // wrap to 1 and read as Background. A number written as 2.0 is refused too, being a float.
        if (type == entry.end() || !type->is_number_integer() || *type < INT32_MIN || *type > INT32_MAX)
            throw Platform::FormatException("Catalog Library: an item has no integer '_itemType'");
        // An unknown kind is kept as stored: reading the catalog refuses it, as it always has.
        entries.emplace_back(RequireText(entry, "_itemId"), RequireText(entry, "_previewPath"),
                             static_cast<SerializableCatalogItemType>(type->get<std::int32_t>()));
    }
    return CatalogLibrary(std::move(entries));
}

std::shared_ptr<CatalogLibrary> CatalogLibrary::Load(std::string_view path) {
    auto text = Platform::Storage::Resources::LoadText(path);
    if (!text) {
        Platform::Log::Error(std::string("The catalog resource '") + std::string(path) + "' is missing: the catalog is empty");
        return nullptr;
    }
    try {
        return std::make_shared<CatalogLibrary>(FromJsonText(*text));
    } catch (const Platform::FormatException& error) {
        Platform::Log::Error(std::string(error.what()) + ": the catalog is empty");
        return nullptr;
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
