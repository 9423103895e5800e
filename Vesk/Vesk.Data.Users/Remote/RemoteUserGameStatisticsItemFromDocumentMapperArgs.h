/*
 * Bundles what is needed to read one statistics item: the shared document, one property and one
 * game type id.
 */
#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Data::Users::Remote {

struct RemoteUserGameStatisticsItemFromDocumentMapperArgs {
    std::shared_ptr<Core::Cloud::IDocument> Document;
    Core::Entities::GameProperty GameProperty;
    std::string GameTypeId;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
