/*
 * Wraps one factory around another: this one handles months whose tokens hold and passes the
 * others to the empty-summary factory it owns. It keeps no state between calls beyond its
 * collaborators, so the summary depends on the arguments and on the answers of these.
 */
#pragma once
// A stored month as the album shows it. A month whose result or reward row fails its token
// reads as untouched: the empty summary, no progress and no reward taken.
#include <memory>

#include "Vesk/Vesk.Core/DI/IFactory.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummaryFromLocalEntityFactoryArgs.h"
#include "Vesk/Vesk.Domain.DailyChallenges/EmptyDcMonthSummaryFactoryArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// Final and used through the IFactory interface, which is how DcMonthSummariesReader holds it.
class DcMonthSummaryFromLocalEntityFactory final
    : public Core::IFactory<Core::Entities::DcMonthSummary, DcMonthSummaryFromLocalEntityFactoryArgs> {
public:
    DcMonthSummaryFromLocalEntityFactory(
        std::unique_ptr<Core::IFactory<Core::Entities::DcMonthSummary, EmptyDcMonthSummaryFactoryArgs>>
            emptySummaryFactory,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator>
            monthResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
            userMonthRewardAuthenticator);

    // Decides by tokens alone and does not report a failed one, so a caller cannot tell such a
    // month from an untouched one by the summary.
    Core::Entities::DcMonthSummary Create(const DcMonthSummaryFromLocalEntityFactoryArgs& args) override;

private:
    // Owned by this factory alone, unlike the authenticators, which are shared.
    std::unique_ptr<Core::IFactory<Core::Entities::DcMonthSummary, EmptyDcMonthSummaryFactoryArgs>>
        _emptySummaryFactory;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        _userMonthRewardAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
