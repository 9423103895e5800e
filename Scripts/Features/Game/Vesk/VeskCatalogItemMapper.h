/*
 * Copies the four text fields of a backend catalog item. The result is never marked as none, even
 * when the fields are empty, because the constructor's isNone flag defaults to false.
 */
#pragma once
#include "Scripts/Features/Game/Vesk/IVeskCatalogItemMapper.h"

namespace Korvashane::Tessaline::Features::Game {

class VeskCatalogItemMapper : public IVeskCatalogItemMapper {
public:
    VeskCatalogItem Map(const Korvashane::Vesk::Core::Entities::CatalogItem& item) override {
        return VeskCatalogItem(item.Id(), item.Class(), item.Family(), item.Path());
    }
};

}  // namespace Korvashane::Tessaline::Features::Game
