#pragma once
#include <vector>

#include "Scripts/Features/Game/Catalog/CatalogItem.h"

namespace Korvashane::Tessaline::Features::Game {

class ICatalogItemsRepository {
public:
    virtual ~ICatalogItemsRepository() = default;
    // A new list in the catalog's order; callers may change it freely.
    virtual std::vector<CatalogItem> GetCatalogItems() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
