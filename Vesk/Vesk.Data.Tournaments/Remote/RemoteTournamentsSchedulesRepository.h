/*
 * Declares the read-only repository for tournament schedules, which pairs a cloud lookup with a
 * document mapper.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsSchedulesRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// Holds nothing but its two dependencies, so each call goes to the storage again.
class RemoteTournamentsSchedulesRepository final : public IRemoteTournamentsSchedulesRepository {
public:
    using DocumentMapper = Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteTournamentSchedule>;

    // Throws ArgumentNullException for a null argument.
    RemoteTournamentsSchedulesRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                         std::shared_ptr<DocumentMapper> documentMapper);

    // A document naming another tournament than its id answers dirty, so it is never stored.
    Platform::Async::Task<std::optional<RemoteTournamentSchedule>> GetRemoteTournamentSchedule(
        const std::string& tournamentId) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    // Shared because the map function of a read keeps its own reference.
    std::shared_ptr<DocumentMapper> _documentMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
