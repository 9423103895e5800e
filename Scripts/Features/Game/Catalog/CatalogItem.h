#pragma once
// A cosmetic item of the game's catalog. Two items are the same item when their ids and kinds
// are; the preview path takes no part.
#include <cstddef>
#include <functional>
#include <string>

#include "Scripts/Features/Game/Catalog/CatalogItemType.h"

namespace Korvashane::Tessaline::Features::Game {

class CatalogItem {
public:
    CatalogItem() = default;
    CatalogItem(std::string itemId, std::string previewPath, CatalogItemType itemType)
        : _itemId(std::move(itemId)), _previewPath(std::move(previewPath)), _itemType(itemType) {}

    const std::string& ItemId() const { return _itemId; }
    const std::string& PreviewPath() const { return _previewPath; }
    CatalogItemType ItemType() const { return _itemType; }

    bool operator==(const CatalogItem& other) const {
        return _itemId == other._itemId && _itemType == other._itemType;
    }
    std::size_t Hash() const;
    std::string ToString() const;

private:
    std::string _itemId;
    std::string _previewPath;
    CatalogItemType _itemType = CatalogItemType::None;
};

}  // namespace Korvashane::Tessaline::Features::Game

template <>
struct std::hash<Korvashane::Tessaline::Features::Game::CatalogItem> {
    std::size_t operator()(const Korvashane::Tessaline::Features::Game::CatalogItem& item) const {
        return item.Hash();
    }
};
