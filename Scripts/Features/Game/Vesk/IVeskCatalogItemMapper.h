/*
 * Contract for copying a backend catalog item into the game's own type, so that code using the
 * result does not depend on the backend entity.
 */
#pragma once
#include "Scripts/Features/Game/Vesk/VeskCatalogItem.h"
#include "Vesk/Vesk.Core/Entities/CatalogItem.h"

namespace Korvashane::Tessaline::Features::Game {

class IVeskCatalogItemMapper {
public:
    virtual ~IVeskCatalogItemMapper() = default;
    virtual VeskCatalogItem Map(const Korvashane::Vesk::Core::Entities::CatalogItem& item) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
