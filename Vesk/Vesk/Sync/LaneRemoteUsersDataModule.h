#pragma once
// The cloud user documents as sign-in reaches them, on the device's lane: the profile it
// creates for a new cloud user goes in turn with the pushes, never beside one.
#include <memory>

#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"

namespace Korvashane::Vesk::Sync {

class LaneRemoteUsersDataModule final : public Data::Users::Remote::DI::IRemoteUsersDataModule {
public:
    LaneRemoteUsersDataModule(std::shared_ptr<Core::Sync::SyncLane> lane,
                              std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> inner);

    std::shared_ptr<Core::IProvider<std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository>>>
    GetRemoteUsersGamesProfilesRepository() override {
        return _profiles;
    }
    std::shared_ptr<
        Core::IProvider<std::shared_ptr<Data::Users::Remote::IRemoteUsersGamesStatisticsRepository>>>
    GetRemoteUserGameStatisticsRepository() override {
        return _inner->GetRemoteUserGameStatisticsRepository();
    }

private:
    std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> _inner;
    std::shared_ptr<Core::IProvider<std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository>>>
        _profiles;
};

}  // namespace Korvashane::Vesk::Sync
