#pragma once
// The definition of a statistic: its value type and how a new value combines with the stored one.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/GamePropertyType.h"
#include "Vesk/Vesk.Core/Entities/GamePropertyUpdateMethod.h"

namespace Korvashane::Vesk::Core::Entities {

class GameProperty {
public:
    GameProperty() = default;
    GameProperty(std::string id, Entities::GamePropertyType type,
                 Entities::GamePropertyUpdateMethod updateMethod);

    const std::string& Id() const { return _id; }
    Entities::GamePropertyType Type() const { return _type; }
    Entities::GamePropertyUpdateMethod UpdateMethod() const { return _updateMethod; }

    // Compares the key only: Id.
    bool operator==(const GameProperty& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _id;
    Entities::GamePropertyType _type{};
    Entities::GamePropertyUpdateMethod _updateMethod{};
};

}  // namespace Korvashane::Vesk::Core::Entities
