/*
 * Declares the access point to the cloud stores of day results and month summaries. It hands out
 * providers instead of the stores, so asking the module for one need not build a store.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcMonthsSummariesRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote::DI {

class IRemoteDailyChallengesDataModule {
public:
    // Lets a module be deleted through this interface.
    virtual ~IRemoteDailyChallengesDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteDcDaysResultsRepository>>>
    GetRemoteDcDayResultsRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteDcMonthsSummariesRepository>>>
    GetRemoteDcMonthsSummariesRepositoryProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote::DI
