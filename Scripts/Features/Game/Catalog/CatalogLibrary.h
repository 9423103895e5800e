#pragma once
// The catalog asset: the cosmetic items in their shipped order, as
//   {"_items": [{"_itemId": "Bottle_01", "_previewPath": "Previews/Bottle_01", "_itemType": 2}, ...]}
#include <memory>
#include <string_view>
#include <vector>

#include "Scripts/Features/Game/Catalog/CatalogItemDataEntry.h"

namespace Korvashane::Tessaline::Features::Game {

class CatalogLibrary {
public:
    static constexpr const char* DefaultFileName = "Catalog Library";

    CatalogLibrary() = default;
    explicit CatalogLibrary(std::vector<CatalogItemDataEntry> items) : _items(std::move(items)) {}

    // None, with the reason in the log, when the resource is missing or not a catalog.
    static std::shared_ptr<CatalogLibrary> Load(std::string_view path = DefaultFileName);
    // Throws FormatException when the text is not a catalog.
    static CatalogLibrary FromJsonText(std::string_view text);

    std::vector<CatalogItemDataEntry> GetCatalogItems() const { return _items; }

private:
    std::vector<CatalogItemDataEntry> _items;
};

}  // namespace Korvashane::Tessaline::Features::Game
