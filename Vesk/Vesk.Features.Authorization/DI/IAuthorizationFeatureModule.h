/*
 * Hands out the authorization service through a provider, so callers of this module see interfaces
 * only and not the class behind them.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Features.Authorization/IAuthorizationService.h"

namespace Korvashane::Vesk::Features::Authorization::DI {

class IAuthorizationFeatureModule {
public:
    virtual ~IAuthorizationFeatureModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IAuthorizationService>>>
    GetAuthorizationServiceProvider() = 0;
};

}  // namespace Korvashane::Vesk::Features::Authorization::DI
