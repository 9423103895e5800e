/*
 * Abstract access point that hands out a shared provider, from which callers obtain the games
 * service without naming its concrete class.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Features.Games/IGamesService.h"

namespace Korvashane::Vesk::Features::Games::DI {

class IGamesFeatureModule {
public:
    virtual ~IGamesFeatureModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IGamesService>>> GetGameServiceProvider() = 0;
};

}  // namespace Korvashane::Vesk::Features::Games::DI
