/*
 * Turns a stored month into a summary after checking the tokens of its two parts, the month result
 * and the optional reward. The outcome is all or nothing: one failed token sends the whole month
 * to the empty factory, so a valid result is not shown beside a rejected reward.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummaryFromLocalEntityFactory.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

DcMonthSummaryFromLocalEntityFactory::DcMonthSummaryFromLocalEntityFactory(
    std::unique_ptr<Core::IFactory<Core::Entities::DcMonthSummary, EmptyDcMonthSummaryFactoryArgs>>
        emptySummaryFactory,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthResultAuthenticator,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        userMonthRewardAuthenticator)
    : _emptySummaryFactory(std::move(emptySummaryFactory)),
      _monthResultAuthenticator(std::move(monthResultAuthenticator)),
      _userMonthRewardAuthenticator(std::move(userMonthRewardAuthenticator)) {
    // Checked on the members, as the parameters are already moved from. Create then uses all three
    // without further checks.
    if (!_emptySummaryFactory)
        throw Platform::ArgumentNullException("emptySummaryFactory");
    if (!_monthResultAuthenticator)
        throw Platform::ArgumentNullException("monthResultAuthenticator");
    if (!_userMonthRewardAuthenticator)
        throw Platform::ArgumentNullException("userMonthRewardAuthenticator");
}

Core::Entities::DcMonthSummary DcMonthSummaryFromLocalEntityFactory::Create(
    const DcMonthSummaryFromLocalEntityFactoryArgs& args) {
    const auto& row = args.LocalDcMonthSummary().Result();
    const auto& reward = args.LocalDcMonthSummary().UserReward();
    bool resultValid = _monthResultAuthenticator->IsAuthentic(row);
    // A missing reward is a normal state and passes: the month simply has no reward taken. The
    // authenticator is asked only when there is a row to check.
    bool rewardValid = !reward || _userMonthRewardAuthenticator->IsAuthentic(*reward);
    const auto& result = row.DcMonthResult();
    // A reward row that passed its token is itself the sign that the reward was taken, so
    // has_value() supplies that flag.
    if (resultValid && rewardValid)
        return Core::Entities::DcMonthSummary(result.UserId(), result.MonthTimestamp(),
                                              args.RewardCatalogItem(), reward.has_value(), result);
    // User id, month and reward item are carried over, so the empty summary still stands for the
    // same month.
    return _emptySummaryFactory->Create(
        EmptyDcMonthSummaryFactoryArgs(result.UserId(), result.MonthTimestamp(), args.RewardCatalogItem()));
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
