#pragma once
// The months catalog: each calendar month (id 1 to 12) with its reward item. A month whose
// reward item is not in the catalog is absent from both reads.
#include <cstdint>
#include <vector>

#include "Vesk/Vesk.Core/Entities/DcMonth.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class IDcMonthsRepositorty {
public:
    virtual ~IDcMonthsRepositorty() = default;
    // In no guaranteed order.
    virtual std::vector<Core::Entities::DcMonth> GetDcMonths() = 0;
    // Fails with ArgumentOutOfRangeException when the month is absent.
    virtual Core::Entities::DcMonth GetDcMonth(std::int32_t monthId) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
