#pragma once
// What it takes to read one statistic of a user from a cloud document.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Core::Properties {

template <typename TDocument>
struct UserGameStatisticsItemMapperArgs {
    std::shared_ptr<const TDocument> Document;
    std::string UserId;
    std::string GameTypeId;
    Entities::GameProperty GameProperty;
    // The field path of the statistic inside the document, as the cloud scheme builds it.
    std::string GameStatisticsPropertyPath;
};

}  // namespace Korvashane::Vesk::Core::Properties
