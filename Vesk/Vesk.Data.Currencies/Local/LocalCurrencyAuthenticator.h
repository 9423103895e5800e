#pragma once
// Whether a currency row is the one this device wrote: its token must match the token of
// its id and start amount. A start amount changed in the file fails the check.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Currency.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrency.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

class LocalCurrencyAuthenticator {
public:
    static bool IsAuthentic(const LocalCurrency& localCurrency);
    static bool IsAuthentic(const Core::Entities::Currency& currency, const std::string& token);
    static bool IsAuthentic(const std::string& currencyId, std::int64_t amount, const std::string& token);
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
