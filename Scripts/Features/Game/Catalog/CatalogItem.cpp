/*
 * Gives a catalog item its hash for unordered containers and a readable text of its fields.
 */
#include "Scripts/Features/Game/Catalog/CatalogItem.h"

namespace Korvashane::Tessaline::Features::Game {

std::size_t CatalogItem::Hash() const {
    const std::size_t id = std::hash<std::string>{}(_itemId);
    // Leaves out the preview path, as operator== does, so equal items hash equally.
    return id ^ (static_cast<std::size_t>(_itemType) + 0x9e3779b97f4a7c15ULL + (id << 6) + (id >> 2));
}

std::string CatalogItem::ToString() const {
    return "CatalogItem { ItemId = " + _itemId + ", PreviewPath = " + _previewPath +
           ", ItemType = " + Game::ToString(_itemType) + " }";
}

}  // namespace Korvashane::Tessaline::Features::Game
