/*
 * Declares the editor that builds the draft of a season result document. It joins the storage that
 * opens drafts with the command that fills them, and refuses to be constructed without either. The
 * creation time flag is handed to that command and not interpreted here.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerResultDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentPlayerResultDocumentEditor.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentPlayerResultDocumentEditor final : public IRemoteTournamentPlayerResultDocumentEditor {
public:
    using FillOut = Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                                   FillOutTournamentPlayerResultDocumentDraftCommandArgs>;

    RemoteTournamentPlayerResultDocumentEditor(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                               std::unique_ptr<FillOut> fillOut);

    // Refuses an empty user or season id, or one holding "/", with ArgumentException.
    std::shared_ptr<Core::Cloud::IDocumentDraft> CreateDocument(
        const Core::Entities::TournamentPlayerResult& result, bool invalidateCreatedAt) override;

private:
    // Shared ownership: the storage outlives the editor if others still hold it.
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Sole ownership, so the editor can be moved into place but not copied.
    std::unique_ptr<FillOut> _fillOut;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
