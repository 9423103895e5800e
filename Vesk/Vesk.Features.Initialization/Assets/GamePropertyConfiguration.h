/*
 * A value type joining a property id with two enums, one for the kind of value and one for the way
 * of updating. Both enums have a one-byte underlying type, which matches the range ReadEnum
 * accepts when from_json fills the row.
 */
#pragma once
// One game statistic: its id, value type and how new values combine with the stored one.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertyTypeId.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertyUpdateMethodId.h"

namespace Korvashane::Vesk::Features::Initialization {

class GamePropertyConfiguration {
public:
    GamePropertyConfiguration() = default;
    GamePropertyConfiguration(std::string propertyId, GamePropertyTypeId propertyType, GamePropertyUpdateMethodId updateMethod);

    const std::string& GetGamePropertyId() const { return _propertyId; }
    GamePropertyTypeId GetGamePropertyType() const { return _propertyType; }
    GamePropertyUpdateMethodId GetGameUpdateMethod() const { return _updateMethod; }

    friend void to_json(nlohmann::ordered_json& json, const GamePropertyConfiguration& value);
    friend void from_json(const nlohmann::ordered_json& json, GamePropertyConfiguration& value);

private:
    std::string _propertyId;
    // Empty braces give 0, which is Integer here and Ignore for the update method below.
    GamePropertyTypeId _propertyType{};
    GamePropertyUpdateMethodId _updateMethod{};
};

}  // namespace Korvashane::Vesk::Features::Initialization
