/*
 * Declares the editor that builds the draft of a season player document from a profile. It holds
 * the storage that opens drafts and the command that fills them, and both must be given at
 * construction. The two flags of its one operation go to that command unchanged.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerProfileDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentPlayerProfileDocumentEditor.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerProfileDocumentEditor final
    : public IRemoteTournamentPlayerProfileDocumentEditor {
public:
    using FillOut = Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                                   FillOutRemotePlayerProfileDocumentDraftCommandArgs>;

    RemoteTournamentPlayerProfileDocumentEditor(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                                std::unique_ptr<FillOut> fillOut);

    // Refuses an empty season or user id, or one holding "/", with ArgumentException.
    std::shared_ptr<Core::Cloud::IDocumentDraft> CreateDocument(
        const Core::Entities::TournamentPlayerProfile& profile, bool invalidateJoinedAt,
        bool writeJoinedAt) override;

private:
    // Shared with other holders; the editor keeps it alive for its own lifetime.
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Owned by this editor alone, which therefore cannot be copied.
    std::unique_ptr<FillOut> _fillOut;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
