#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersGamesStatisticsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentsPlayersGamesStatisticsRepository final
    : public IRemoteTournamentsPlayersGamesStatisticsRepository {
public:
    using FillOut = Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>,
                                   FillOutRemotePlayerGameStatisticsDocumentDraftCommandArgs>;

    RemoteTournamentsPlayersGamesStatisticsRepository(
        std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage, std::unique_ptr<FillOut> fillOut);

    Platform::Async::Task<> CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        const CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs& args) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::unique_ptr<FillOut> _fillOut;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
