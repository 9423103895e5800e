/*
 * Gives access to the start-up service through a provider, hiding which class builds it.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Features.Initialization/IInitializationService.h"

namespace Korvashane::Vesk::Features::Initialization::DI {

class IInitializationFeatureModule {
public:
    // Virtual, so deleting through this interface runs the implementing class's destructor.
    virtual ~IInitializationFeatureModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IInitializationService>>>
    GetInitializationServiceProvider() = 0;
};

}  // namespace Korvashane::Vesk::Features::Initialization::DI
