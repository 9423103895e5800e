/*
 * Turns the stored catalog entries into the game's items, loading the library on demand and
 * keeping it for later calls. A failed load leaves the pointer null, so the next call tries again.
 */
#include "Scripts/Features/Game/Catalog/CatalogItemsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

// Matched by name because the numbers differ: a stored 1 is Background, which is 2 on the game
// side.
CatalogItemType Convert(SerializableCatalogItemType type) {
    switch (type) {
        case SerializableCatalogItemType::None: return CatalogItemType::None;
        case SerializableCatalogItemType::Background: return CatalogItemType::Background;
        case SerializableCatalogItemType::Bottle: return CatalogItemType::Bottle;
    }
    // One unknown kind fails the whole list, not just its item.
    throw Platform::NotImplementedException(std::to_string(static_cast<int>(type)) + " is not supported!");
}

}  // namespace

std::vector<CatalogItem> CatalogItemsRepository::GetCatalogItems() {
    if (!_catalogLibrary)
        _catalogLibrary = CatalogLibrary::Load(CatalogLibrary::DefaultFileName);
    if (!_catalogLibrary)
        return {};
    std::vector<CatalogItem> items;
    for (const auto& entry : _catalogLibrary->GetCatalogItems())
        items.emplace_back(entry.ItemId(), entry.PreviewPath(), Convert(entry.ItemType()));
    return items;
}

}  // namespace Korvashane::Tessaline::Features::Game
