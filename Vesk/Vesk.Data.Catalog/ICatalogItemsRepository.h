#pragma once
// The backend's catalog over CATALOG_ITEMS. It offers no operation of its own: the game
// reads its catalog from its own assets, and the configuration import writes the rows.
namespace Korvashane::Vesk::Data::Catalog {

class ICatalogItemsRepository {
public:
    virtual ~ICatalogItemsRepository() = default;
};

}  // namespace Korvashane::Vesk::Data::Catalog
