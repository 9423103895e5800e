/*
 * Reads a property row through the scheme's column constants and turns the two stored ids, type
 * and update method, into values with the member mappers. An exception from either mapper leaves
 * Map before a property is built.
 */
#include "Vesk/Vesk.Data.Games/Local/GamePropertyFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/GamesPropertiesScheme.h"

namespace Korvashane::Vesk::Data::Games::Local {

using Core::Database::Scheme::GamesPropertiesScheme;

Core::Entities::GameProperty GamePropertyFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    auto id = cursor.GetString(GamesPropertiesScheme::Id);
    auto type = _propertyTypeMapper.Map(cursor.GetString(GamesPropertiesScheme::GamePropertyTypeId));
    auto updateMethod =
        _propertyUpdateMethodMapper.Map(cursor.GetString(GamesPropertiesScheme::GamePropertyUpdateMethodId));
    return Core::Entities::GameProperty(std::move(id), type, updateMethod);
}

}  // namespace Korvashane::Vesk::Data::Games::Local
