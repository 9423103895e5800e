#pragma once
// The cloud daily-challenge stores, one each for the run, made on their first request over
// the cloud storage of the cloud core module.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DI/IRemoteDailyChallengesDataModule.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote::DI {

class RemoteDailyChallengesDataModule final : public IRemoteDailyChallengesDataModule {
public:
    explicit RemoteDailyChallengesDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteDcDaysResultsRepository>>>
    GetRemoteDcDayResultsRepositoryProvider() override {
        return _daysResults;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteDcMonthsSummariesRepository>>>
    GetRemoteDcMonthsSummariesRepositoryProvider() override {
        return _monthsSummaries;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteDcDaysResultsRepository>>> _daysResults;
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteDcMonthsSummariesRepository>>> _monthsSummaries;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote::DI
