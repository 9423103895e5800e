#pragma once
#include <vector>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Data::Games::Local {

class IGamesPropertiesRepository {
public:
    virtual ~IGamesPropertiesRepository() = default;
    // Every GAMES_PROPERTIES row, in table order. An unknown type or update-method id fails
    // the whole read.
    virtual std::vector<Core::Entities::GameProperty> GetGamesProperties() = 0;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
