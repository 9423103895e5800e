/*
 * Takes five shared collaborators at construction and holds them for as long as the service
 * exists. Two of them, the statistics use cases, can be reached from outside through const
 * accessors. The accessors belong to the concrete class, so code holding an IGamesService pointer
 * cannot call them.
 */
#pragma once
// Gathers the games collaborators the game will reach through this service.
#include <memory>

#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesResultsRepository.h"
#include "Vesk/Vesk.Data.Games/Local/ILocalGamesSavesRepository.h"
#include "Vesk/Vesk.Domain.Users/IApplyGameStatisticsToUserUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserGameStatisticsUseCase.h"
#include "Vesk/Vesk.Features.Games/IGamesService.h"

namespace Korvashane::Vesk::Features::Games {

class GamesService final : public IGamesService {
public:
    // Parameters are taken by value and moved into the fields, so a caller that passes a temporary
    // or a moved pointer pays no extra reference count change. Pointers are stored as given; a
    // null one would come back unchanged from its accessor.
    GamesService(
        std::shared_ptr<Data::Client::IClientGateway> clientGateway,
        std::shared_ptr<Data::Games::Local::ILocalGamesSavesRepository> localGamesSavesRepository,
        std::shared_ptr<Data::Games::Local::IGamesResultsRepository> gamesResultsRepository,
        std::shared_ptr<Domain::Users::IApplyGameStatisticsToUserUseCase> applyGameStatisticsToUserUseCase,
        std::shared_ptr<Domain::Users::IPushUserGameStatisticsUseCase> pushUserGameStatisticsUseCase)
        : _clientGateway(std::move(clientGateway)),
          _localGamesSavesRepository(std::move(localGamesSavesRepository)),
          _gamesResultsRepository(std::move(gamesResultsRepository)),
          _applyGameStatisticsToUserUseCase(std::move(applyGameStatisticsToUserUseCase)),
          _pushUserGameStatisticsUseCase(std::move(pushUserGameStatisticsUseCase)) {}

    // Returns a reference to the field, not a copy: it is valid while this service lives. Copy the
    // shared_ptr to keep the use case beyond that.
    const std::shared_ptr<Domain::Users::IApplyGameStatisticsToUserUseCase>&
    ApplyGameStatisticsToUserUseCase() const {
        return _applyGameStatisticsToUserUseCase;
    }
    const std::shared_ptr<Domain::Users::IPushUserGameStatisticsUseCase>& PushUserGameStatisticsUseCase()
        const {
        return _pushUserGameStatisticsUseCase;
    }

private:
    // Shared ownership keeps the gateway alive at least as long as this service.
    std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    std::shared_ptr<Data::Games::Local::ILocalGamesSavesRepository> _localGamesSavesRepository;
    std::shared_ptr<Data::Games::Local::IGamesResultsRepository> _gamesResultsRepository;
    std::shared_ptr<Domain::Users::IApplyGameStatisticsToUserUseCase> _applyGameStatisticsToUserUseCase;
    std::shared_ptr<Domain::Users::IPushUserGameStatisticsUseCase> _pushUserGameStatisticsUseCase;
};

}  // namespace Korvashane::Vesk::Features::Games
