/*
 * Gives access to the users service through a provider, so a caller can hold the provider without
 * the service being requested.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Features.Users/IUsersService.h"

namespace Korvashane::Vesk::Features::Users::DI {

class IUsersFeatureModule {
public:
    virtual ~IUsersFeatureModule() = default;
    // Hands out the provider, not the service; call Provide on it to get the service.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IUsersService>>> GetUsersServiceProvider() = 0;
};

}  // namespace Korvashane::Vesk::Features::Users::DI
