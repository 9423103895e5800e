#pragma once
// The catalog as the screens read it. The asset is loaded on the first call and held for the
// repository's lifetime; a missing or unreadable asset gives an empty catalog (logged once per
// attempt).
#include <memory>
#include <string>

#include "Scripts/Features/Game/Catalog/CatalogLibrary.h"
#include "Scripts/Features/Game/Catalog/ICatalogItemsRepository.h"

namespace Korvashane::Tessaline::Features::Game {

class CatalogItemsRepository : public ICatalogItemsRepository {
public:
    CatalogItemsRepository() = default;
    // A catalog given as it is, for screens and tests that bring their own.
    explicit CatalogItemsRepository(std::shared_ptr<CatalogLibrary> catalogLibrary)
        : _catalogLibrary(std::move(catalogLibrary)) {}

    // Throws NotImplementedException for a stored kind outside None, Background and Bottle.
    std::vector<CatalogItem> GetCatalogItems() override;

private:
    std::shared_ptr<CatalogLibrary> _catalogLibrary;
};

}  // namespace Korvashane::Tessaline::Features::Game
