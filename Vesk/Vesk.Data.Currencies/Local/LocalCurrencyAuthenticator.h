#pragma once
// A currency row is authentic when its token matches the token of its id and start amount.
// A start amount changed in the file fails the check.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Currency.h"
#include "Vesk/Vesk.Data.Currencies/Local/ILocalCurrencyAuthenticator.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

class LocalCurrencyAuthenticator final : public ILocalCurrencyAuthenticator {
public:
    bool IsAuthentic(const LocalCurrency& localCurrency) const override;
    bool IsAuthentic(const Core::Entities::Currency& currency, const std::string& token) const;
    bool IsAuthentic(const std::string& currencyId, std::int64_t amount, const std::string& token) const;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
