/*
 * Declares the repository that writes a player's game statistics for a season, with its storage,
 * its draft filling command and its profile editor handed in from outside.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentPlayerProfileDocumentEditor.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersGamesStatisticsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentsPlayersGamesStatisticsRepository final
    : public IRemoteTournamentsPlayersGamesStatisticsRepository {
public:
    using FillOut = Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                                   FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs>;

    // Throws ArgumentNullException when a dependency is null, so the methods use the members
    // without checking them.
    RemoteTournamentsPlayersGamesStatisticsRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<FillOut> fillOut,
        std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> profileDocumentEditor);

    // Returns the merged statistics, not just the ones passed in. Fails with
    // InvalidOperationException when the entry has no join and args.Player is not set.
    Platform::Async::Task<std::vector<Core::Entities::UserGameStatisticsItem>>
    CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        const CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs& args) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Taken as a unique_ptr but kept as a shared_ptr, since the transaction lambda must be
    // copyable and holds its own reference.
    std::shared_ptr<FillOut> _fillOut;
    std::shared_ptr<IRemoteTournamentPlayerProfileDocumentEditor> _profileDocumentEditor;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
