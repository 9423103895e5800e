#pragma once
// The guarded fields of a statistics row. Its text form is hashed into the row's token, so
// it is part of the stored format: "{game id}-{game property id}-{value text}". The user id
// is left out on purpose: a row keeps its token when its user is given a new id.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Properties/PropertyValue.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUserGameStatisticsItemTokenSource {
public:
    LocalUserGameStatisticsItemTokenSource(std::string gameTypeId, std::string gamePropertyId,
                                           Core::Properties::PropertyValue propertyValue);

    const std::string& GameTypeId() const { return _gameTypeId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    const Core::Properties::PropertyValue& PropertyValue() const { return _propertyValue; }

    bool operator==(const LocalUserGameStatisticsItemTokenSource& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _gameTypeId;
    std::string _gamePropertyId;
    Core::Properties::PropertyValue _propertyValue;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
