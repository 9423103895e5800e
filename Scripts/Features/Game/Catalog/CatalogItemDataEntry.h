/*
 * Carries one catalog item from the parsed asset to the repository, with no checks of its own.
 * CatalogLibrary fills it after checking the field types, and CatalogItemsRepository converts its
 * kind to the game's.
 */
#pragma once
#include <string>

#include "Scripts/Features/Game/Catalog/SerializableCatalogItemType.h"

namespace Korvashane::Tessaline::Features::Game {

// One entry of the catalog asset, as stored.
class CatalogItemDataEntry {
public:
    CatalogItemDataEntry() = default;
    CatalogItemDataEntry(std::string itemId, std::string previewPath, SerializableCatalogItemType itemType)
        : _itemId(std::move(itemId)), _previewPath(std::move(previewPath)), _itemType(itemType) {}

    const std::string& ItemId() const { return _itemId; }
    const std::string& PreviewPath() const { return _previewPath; }
    // May be outside the named kinds, since the library casts the stored integer as it is.
    SerializableCatalogItemType ItemType() const { return _itemType; }

private:
    std::string _itemId;
    std::string _previewPath;
    SerializableCatalogItemType _itemType = SerializableCatalogItemType::None;
};

}  // namespace Korvashane::Tessaline::Features::Game
