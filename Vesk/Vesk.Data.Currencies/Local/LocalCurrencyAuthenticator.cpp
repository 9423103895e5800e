#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyAuthenticator.h"

#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyTokenSource.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

bool LocalCurrencyAuthenticator::IsAuthentic(const LocalCurrency& localCurrency) const {
    return IsAuthentic(localCurrency.Currency(), localCurrency.Token());
}

bool LocalCurrencyAuthenticator::IsAuthentic(const Core::Entities::Currency& currency,
                                             const std::string& token) const {
    return IsAuthentic(currency.Id(), currency.StartAmount(), token);
}

bool LocalCurrencyAuthenticator::IsAuthentic(const std::string& currencyId, std::int64_t amount,
                                             const std::string& token) const {
    return Core::Identifier::IsTokenValid(token, LocalCurrencyTokenSource(currencyId, amount));
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local
