/*
 * Replaces the inner users module behind the same interface. Getters of cloud work return
 * providers bound to the lane in the constructor, and the rest ask the inner module at each call.
 * Callers such as a push of all waiting records therefore queue their work just by fetching the
 * use case here, not from the inner module.
 */
#pragma once
// The users' use cases with their cloud work on the device's lane: the wallets, statistics and
// user-info pushes, the profile pulls and the profile's removal. The local ones run at once.
#include <memory>

#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"

namespace Korvashane::Vesk::Sync {

class LaneUsersDomainModule final : public Domain::Users::DI::IUsersDomainModule {
public:
    // Throws ArgumentNullException if either pointer is null.
    LaneUsersDomainModule(std::shared_ptr<Core::Sync::SyncLane> lane,
                          std::shared_ptr<Domain::Users::DI::IUsersDomainModule> inner);

    template <typename T>
    using UseCaseProvider = Domain::Users::DI::UseCaseProvider<T>;

    // Comes from the inner module, so statistics are applied without waiting for the lane;
    // GetPushClientGameStatisticsUseCaseProvider gives the push that sends them.
    UseCaseProvider<Domain::Users::IApplyGameStatisticsToUserUseCase>
    GetApplyClientGameStatisticsUseCaseProvider() override {
        return _inner->GetApplyClientGameStatisticsUseCaseProvider();
    }
    UseCaseProvider<Domain::Users::IPushUserWalletsUseCase> GetPushClientWalletsUseCaseProvider() override {
        return _pushWallets;
    }
    UseCaseProvider<Domain::Users::IPushUserGameStatisticsUseCase>
    GetPushClientGameStatisticsUseCaseProvider() override {
        return _pushStatistics;
    }
    // Not wrapped, in spite of the word remote in its name: a call made through this provider
    // takes no place in the lane.
    UseCaseProvider<Domain::Users::ISaveRemoteUserGameProfileUseCase>
    GetSaveRemoteUserGameProfileUseCaseProvider() override {
        return _inner->GetSaveRemoteUserGameProfileUseCaseProvider();
    }
    UseCaseProvider<Domain::Users::IPullUserGameProfileUseCase> GetPullUserGameProfileUseCaseProvider()
        override {
        return _pullProfile;
    }
    // Bound to the lane as a pull, so its result comes only once the lane has run the job.
    UseCaseProvider<Domain::Users::IGetRemoteUserGameProfileUseCase>
    GetGetRemoteUserGameProfileUseCaseProvider() override {
        return _getRemoteProfile;
    }
    UseCaseProvider<Domain::Users::IPushUserInfoUseCase> GetPushUserInfoUseCaseProvider() override {
        return _pushInfo;
    }
    // The removal takes its turn among the pushes instead of running beside one that is still
    // writing.
    UseCaseProvider<Domain::Users::IDeleteRemoteClientGameProfileUseCase>
    GetDeleteRemoteClientGameProfileUseCaseProvider() override {
        return _deleteRemoteProfile;
    }

    // Marking is local: nothing of it waits for the lane.
    UseCaseProvider<Domain::IMarkUserRecordsDirtyUseCase> GetMarkUserProfileDirtyUseCaseProvider() override {
        return _inner->GetMarkUserProfileDirtyUseCaseProvider();
    }

private:
    // Needed after construction too, by the getters that pass their use case on.
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> _inner;
    UseCaseProvider<Domain::Users::IPushUserWalletsUseCase> _pushWallets;
    UseCaseProvider<Domain::Users::IPushUserGameStatisticsUseCase> _pushStatistics;
    UseCaseProvider<Domain::Users::IPullUserGameProfileUseCase> _pullProfile;
    UseCaseProvider<Domain::Users::IGetRemoteUserGameProfileUseCase> _getRemoteProfile;
    UseCaseProvider<Domain::Users::IPushUserInfoUseCase> _pushInfo;
    UseCaseProvider<Domain::Users::IDeleteRemoteClientGameProfileUseCase> _deleteRemoteProfile;
};

}  // namespace Korvashane::Vesk::Sync
