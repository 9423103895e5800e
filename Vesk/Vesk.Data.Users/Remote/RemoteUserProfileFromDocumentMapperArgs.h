/*
 * Carries one user document together with the properties and game type ids whose combinations are
 * to be read as statistics items.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Data::Users::Remote {

struct RemoteUserProfileFromDocumentMapperArgs {
    std::shared_ptr<Core::Cloud::IDocument> Document;
    std::vector<Core::Entities::GameProperty> GameProperties;
    std::vector<std::string> GameTypes;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
