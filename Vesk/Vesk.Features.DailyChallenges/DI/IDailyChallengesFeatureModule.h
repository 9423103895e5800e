/*
 * Hands out the daily-challenges service behind a provider, so callers depend on interfaces and
 * the implementing module decides when the service is made.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace Korvashane::Vesk::Features::DailyChallenges::DI {

class IDailyChallengesFeatureModule {
public:
    virtual ~IDailyChallengesFeatureModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IDailyChallengesService>>>
    GetDailyChallengesServiceProvider() = 0;
};

}  // namespace Korvashane::Vesk::Features::DailyChallenges::DI
