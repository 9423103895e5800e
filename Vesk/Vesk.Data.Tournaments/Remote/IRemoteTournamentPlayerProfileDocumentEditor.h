#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerProfile.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentPlayerProfileDocumentEditor {
public:
    virtual ~IRemoteTournamentPlayerProfileDocumentEditor() = default;
    // The filled merge draft of the player's season document; nothing is written yet.
    virtual std::shared_ptr<Core::Cloud::IDocumentDraft> CreateDocument(
        const Core::Entities::TournamentPlayerProfile& profile, bool invalidateJoinedAt, bool writeJoinedAt) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
