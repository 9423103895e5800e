#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Features.Authorization/IAuthorizationService.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"
#include "Vesk/Vesk.Features.Games/IGamesService.h"
#include "Vesk/Vesk.Features.Initialization/IInitializationService.h"
#include "Vesk/Vesk.Features.Users/IUsersService.h"

namespace Korvashane::Vesk::DI {

template <typename T>
using ServiceProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

class IApplicationModule {
public:
    virtual ~IApplicationModule() = default;
    virtual ServiceProvider<Features::Initialization::IInitializationService> GetInitializationServiceProvider() = 0;
    virtual ServiceProvider<Features::Authorization::IAuthorizationService> GetAuthorizationServiceProvider() = 0;
    virtual ServiceProvider<Features::Users::IUsersService> GetUsersServiceProvider() = 0;
    virtual ServiceProvider<Features::Games::IGamesService> GetGameServiceProvider() = 0;
    virtual ServiceProvider<Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesServiceProvider() = 0;
};

}  // namespace Korvashane::Vesk::DI
