#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentPlayerResultDocumentEditor {
public:
    virtual ~IRemoteTournamentPlayerResultDocumentEditor() = default;
    // The filled merge draft of the result's document in its user's results collection.
    virtual std::shared_ptr<Core::Cloud::IDocumentDraft> CreateDocument(
        const Core::Entities::TournamentPlayerResult& result, bool invalidateCreatedAt) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
