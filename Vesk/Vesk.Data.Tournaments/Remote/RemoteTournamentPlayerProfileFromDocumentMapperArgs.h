#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// The document, the ids its player is read under, and the statistics wanted: for each game
// id every one of the game properties, in these orders.
struct RemoteTournamentPlayerProfileFromDocumentMapperArgs {
    std::shared_ptr<Core::Cloud::IDocument> Document;
    std::string TournamentId;
    std::string SeasonId;
    std::vector<std::string> GameTypes;
    std::vector<Core::Entities::GameProperty> GameProperties;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
