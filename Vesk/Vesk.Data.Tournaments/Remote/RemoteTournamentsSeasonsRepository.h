#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsSeasonsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class RemoteTournamentsSeasonsRepository final : public IRemoteTournamentsSeasonsRepository {
public:
    using DocumentMapper = Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteTournamentSeason>;
    using StateMapper = Core::IMapper<Core::Entities::TournamentSeasonState, std::string>;

    // The state writer is kept for the seasons' writers; nothing here writes a season.
    RemoteTournamentsSeasonsRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                       std::unique_ptr<StateMapper> stateMapper,
                                       std::shared_ptr<DocumentMapper> documentMapper);

    // A document naming another season than its id answers dirty, so it is never stored.
    Platform::Async::Task<std::optional<RemoteTournamentSeason>> GetRemoteTournamentSeason(
        const std::string& seasonId) override;
    Platform::Async::Task<std::optional<RemoteTournamentSeason>> GetLastRemoteTournamentSeason(
        const std::string& tournamentId) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::unique_ptr<StateMapper> _stateMapper;
    std::shared_ptr<DocumentMapper> _documentMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
