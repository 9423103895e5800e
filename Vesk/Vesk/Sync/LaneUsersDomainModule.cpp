/*
 * Wraps the users' cloud use cases for the lane at construction: three pushes, each with its own
 * kind and the user id as key, and three jobs without a key. The inner module is kept, as the use
 * cases that are not wrapped are still fetched from it.
 */
#include "Vesk/Vesk/Sync/LaneUsersDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Sync/LaneCommand.h"
#include "Vesk/Vesk/Sync/LaneKeys.h"

namespace Korvashane::Vesk::Sync {

using namespace Domain::Users;
using Core::Sync::PullOnLane;
using Core::Sync::PushOnLane;

LaneUsersDomainModule::LaneUsersDomainModule(std::shared_ptr<Core::Sync::SyncLane> lane,
                                             std::shared_ptr<DI::IUsersDomainModule> inner)
    : _inner(std::move(inner)) {
    // Has to read _inner, because the parameter is empty after the move in the initializer list.
    if (!lane || !_inner)
        throw Platform::ArgumentNullException("LaneUsersDomainModule");
    // Wallets, statistics and user info share the key of a user, so the kind text must stay
    // different for each; with one text for two of them, they would count as the same push.
    _pushWallets = PushOnLane<IPushUserWalletsUseCase>(lane, _inner->GetPushClientWalletsUseCaseProvider(),
                                                       "wallets", LaneKeys::OfUser);
    _pushStatistics = PushOnLane<IPushUserGameStatisticsUseCase>(
        lane, _inner->GetPushClientGameStatisticsUseCaseProvider(), "user statistics", LaneKeys::OfUser);
    _pullProfile =
        PullOnLane<IPullUserGameProfileUseCase>(lane, _inner->GetPullUserGameProfileUseCaseProvider());
    _getRemoteProfile = PullOnLane<IGetRemoteUserGameProfileUseCase>(
        lane, _inner->GetGetRemoteUserGameProfileUseCaseProvider());
    _pushInfo = PushOnLane<IPushUserInfoUseCase>(lane, _inner->GetPushUserInfoUseCaseProvider(), "user info",
                                                 LaneKeys::OfUser);
    // A removal is no push of rows: it keeps its place in the lane, never joined.
    _deleteRemoteProfile = PullOnLane<IDeleteRemoteClientGameProfileUseCase>(
        lane, _inner->GetDeleteRemoteClientGameProfileUseCaseProvider());
}

}  // namespace Korvashane::Vesk::Sync
