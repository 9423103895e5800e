/*
 * Gives both summary use cases one constructor and one set of checked collaborators. A derived use
 * case can run its pull, read the catalog and the stored months, and then pick a factory for each
 * month, depending on whether it has a stored row. The members are protected and there are no
 * methods, so the order of these steps is left to the derived class.
 */
#pragma once
// What the two summary use cases share: the months catalog, the month summaries store, the
// pull they run for Remote and the two factories that turn stored months into summaries.
#include <memory>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/IFactory.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/IDcMonthsRepositorty.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummaryFromLocalEntityFactoryArgs.h"
#include "Vesk/Vesk.Domain.DailyChallenges/EmptyDcMonthSummaryFactoryArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// TPull is the pull use case that the derived class runs. As a parameter it lets each derived
// class keep its own pull type without a common base for pulls.
template <typename TPull>
class DcMonthSummariesReader {
public:
    using EmptyFactory = Core::IFactory<Core::Entities::DcMonthSummary, EmptyDcMonthSummaryFactoryArgs>;
    using FromLocalFactory =
        Core::IFactory<Core::Entities::DcMonthSummary, DcMonthSummaryFromLocalEntityFactoryArgs>;

    // The factories come as unique pointers, so a reader owns its two factories alone and cannot
    // be copied. The repositories and the pull are shared with other holders.
    DcMonthSummariesReader(
        std::shared_ptr<Data::DailyChallenges::Local::IDcMonthsRepositorty> dcMonthsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
            localDcMonthsSummariesRepository,
        std::shared_ptr<TPull> pullUseCase, std::unique_ptr<EmptyFactory> emptyDcMonthSummaryFactory,
        std::unique_ptr<FromLocalFactory> dcMonthSummaryFromLocalEntityFactory)
        : _dcMonthsRepository(std::move(dcMonthsRepository)),
          _localDcMonthsSummariesRepository(std::move(localDcMonthsSummariesRepository)),
          _pullUseCase(std::move(pullUseCase)),
          _emptyDcMonthSummaryFactory(std::move(emptyDcMonthSummaryFactory)),
          _dcMonthSummaryFromLocalEntityFactory(std::move(dcMonthSummaryFromLocalEntityFactory)) {
        // The checks look at the members, since the parameters have been moved from and are null
        // by now. The first missing collaborator in this order is the one named in the exception.
        if (!_dcMonthsRepository)
            throw Platform::ArgumentNullException("dcMonthsRepository");
        if (!_localDcMonthsSummariesRepository)
            throw Platform::ArgumentNullException("localDcMonthsSummariesRepository");
        if (!_pullUseCase)
            throw Platform::ArgumentNullException("pullUseCase");
        if (!_emptyDcMonthSummaryFactory)
            throw Platform::ArgumentNullException("emptyDcMonthSummaryFactory");
        if (!_dcMonthSummaryFromLocalEntityFactory)
            throw Platform::ArgumentNullException("dcMonthSummaryFromLocalEntityFactory");
    }

protected:
    std::shared_ptr<Data::DailyChallenges::Local::IDcMonthsRepositorty> _dcMonthsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
        _localDcMonthsSummariesRepository;
    std::shared_ptr<TPull> _pullUseCase;
    // Needs only a user id, a month and a reward item, so it can also describe a month that has no
    // stored row.
    std::unique_ptr<EmptyFactory> _emptyDcMonthSummaryFactory;
    // Takes a stored row and may still answer with an empty summary, when a token of that row
    // fails.
    std::unique_ptr<FromLocalFactory> _dcMonthSummaryFromLocalEntityFactory;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
