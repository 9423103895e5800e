#pragma once
// Whether a currency row is the one this device wrote.
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrency.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

class ILocalCurrencyAuthenticator {
public:
    virtual ~ILocalCurrencyAuthenticator() = default;
    virtual bool IsAuthentic(const LocalCurrency& localCurrency) const = 0;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
