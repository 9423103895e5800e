#pragma once
#include <vector>

#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrency.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

class ILocalCurrenciesRepository {
public:
    virtual ~ILocalCurrenciesRepository() = default;
    // Every currency row, in table order.
    virtual std::vector<LocalCurrency> GetLocalCurrencies() = 0;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
