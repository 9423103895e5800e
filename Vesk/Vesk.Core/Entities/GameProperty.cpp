/*
 * Builds a statistic definition and gives it identity by id alone: equality and hash read the same
 * field, while the log text also shows the type and update method.
 */
#include "Vesk/Vesk.Core/Entities/GameProperty.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

GameProperty::GameProperty(std::string id, Entities::GamePropertyType type,
                           Entities::GamePropertyUpdateMethod updateMethod)
    : _id(std::move(id)), _type(type), _updateMethod(updateMethod) {}

bool GameProperty::operator==(const GameProperty& other) const {
    return _id == other._id;
}

// Must read no field that operator== ignores, or equal definitions would hash apart.
std::int32_t GameProperty::GetHashCode() const {
    return EntityHash(0x8B3F3B22u).Add(_id).Value();
}

std::string GameProperty::ToString() const {
    return EntityText::Quoted(_id, _type, _updateMethod);
}

}  // namespace Korvashane::Vesk::Core::Entities
