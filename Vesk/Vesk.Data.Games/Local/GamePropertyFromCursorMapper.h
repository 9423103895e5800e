/*
 * Joins the row mapper with the two id mappers it needs, held as members so that a fetch of many
 * rows reuses them.
 */
#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Core/Properties/PropertyTypeFromEntryIdMapper.h"
#include "Vesk/Vesk.Data.Games/Local/PropertyUpdateMethodFromEntryIdMapper.h"

namespace Korvashane::Vesk::Data::Games::Local {

// A GAMES_PROPERTIES row, its type and update method read from their ids.
class GamePropertyFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::GameProperty> {
public:
    // Reads one row and does not advance the cursor, which is left to the caller.
    Core::Entities::GameProperty Map(const Core::Database::ICursor& cursor) override;

private:
    Core::Properties::PropertyTypeFromEntryIdMapper _propertyTypeMapper;
    PropertyUpdateMethodFromEntryIdMapper _propertyUpdateMethodMapper;
};

}  // namespace Korvashane::Vesk::Data::Games::Local
