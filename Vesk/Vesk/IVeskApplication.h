#pragma once
// The backend framework as the game sees it: one start-up and four services.
#include <memory>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Features.Authorization/IAuthorizationService.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"
#include "Vesk/Vesk.Features.Games/IGamesService.h"
#include "Vesk/Vesk.Features.Initialization/ConfigurationArgs.h"
#include "Vesk/Vesk.Features.Users/IUsersService.h"

namespace Korvashane::Vesk {

class IVeskApplication {
public:
    virtual ~IVeskApplication() = default;
    // Opens and migrates the database, imports the configuration assets and starts the
    // cloud. Never fails: each stage logs its own failure.
    virtual Platform::Async::Task<> Initialize(const Features::Initialization::ConfigurationArgs& configuration) = 0;
    // Each getter answers the same service at every call.
    virtual std::shared_ptr<Features::Authorization::IAuthorizationService> GetAuthorizationService() = 0;
    virtual std::shared_ptr<Features::Users::IUsersService> GetUsersService() = 0;
    virtual std::shared_ptr<Features::Games::IGamesService> GetGamesService() = 0;
    virtual std::shared_ptr<Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService() = 0;
};

}  // namespace Korvashane::Vesk
