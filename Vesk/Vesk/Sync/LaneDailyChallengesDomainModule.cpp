/*
 * Builds, once at construction, the providers that the module's getters hand out, each taken from
 * the inner module and bound to the lane or left off it. Pushes get a kind and a key, the day
 * pulls get neither, and the summary reads choose their route from the arguments of each call. The
 * inner module itself is not kept, only the providers made from it.
 */
#include "Vesk/Vesk/Sync/LaneDailyChallengesDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Sync/LaneCommand.h"
#include "Vesk/Vesk/Sync/LaneKeys.h"

namespace Korvashane::Vesk::Sync {

using namespace Domain::DailyChallenges;
using Core::Entities::DataSource;
using Core::Sync::LaneRoute;
using Core::Sync::OnLane;
using Core::Sync::PullOnLane;
using Core::Sync::PushOnLane;

LaneDailyChallengesDomainModule::LaneDailyChallengesDomainModule(
    std::shared_ptr<Core::Sync::SyncLane> lane, std::shared_ptr<DI::IDailyChallengesDomainModule> inner) {
    if (!lane || !inner)
        throw Platform::ArgumentNullException("LaneDailyChallengesDomainModule");
    _markDirty = inner->GetMarkDcRecordsDirtyUseCaseProvider();
    // The route is chosen per call: a read with DataSource::Remote becomes a pull on the lane, one
    // with another source goes direct.
    auto cloudFirst = [](DataSource source) {
        return source == DataSource::Remote ? LaneRoute::Pull() : LaneRoute::Direct();
    };
    _getMonthsSummaries = OnLane<IGetDcMonthsSummariesUseCase>(
        lane, inner->GetGetDcMonthsSummariesUseCaseProvider(),
        [cloudFirst](const GetDcMonthsSummariesUseCaseArgs& args) { return cloudFirst(args.DataSource()); });
    _getMonthSummary = OnLane<IGetDcMonthSummaryUseCase>(
        lane, inner->GetGetDcMonthSummaryUseCaseProvider(),
        [cloudFirst](const GetDcMonthSummaryUseCaseArgs& args) { return cloudFirst(args.DataSource()); });
    _pullDay = PullOnLane<IPullDcDayResultUseCase>(lane, inner->GetPullDcDayResultUseCaseProvider());
    _pullDays = PullOnLane<IPullDcDaysResultsUseCase>(lane, inner->GetPullDcDaysResultsUseCaseProvider());
    // The key alone does not tell pushes apart: for user "u1" all three have the key "u1", and
    // only the kind keeps days, saves and months from counting as the same push.
    _pushDays = PushOnLane<IPushDcDaysResultsUseCase>(lane, inner->GetPushDcDaysResultsUseCaseProvider(),
                                                      "dc days", LaneKeys::OfUser);
    _pushSaves = PushOnLane<IPushDcGameSavesUseCase>(lane, inner->GetPushDcGameSavesUseCaseProvider(),
                                                     "dc game saves", LaneKeys::OfUser);
    _pushMonths = PushOnLane<IPushDcMonthsSummariesUseCase>(
        lane, inner->GetPushDcMonthsSummariesUseCaseProvider(), "dc months", LaneKeys::OfUser);
}

}  // namespace Korvashane::Vesk::Sync
