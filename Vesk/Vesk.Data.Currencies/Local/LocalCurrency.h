#pragma once
// A CURRENCIES row: the currency and the row's integrity token.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Currency.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

class LocalCurrency {
public:
    LocalCurrency() = default;
    LocalCurrency(Core::Entities::Currency currency, std::string token);

    const Core::Entities::Currency& Currency() const { return _currency; }
    const std::string& Token() const { return _token; }

    // Rows of one currency are equal, whatever their tokens.
    bool operator==(const LocalCurrency& other) const { return _currency == other._currency; }
    std::int32_t GetHashCode() const;
    // "'{currency}', '{token}'" with the token masked: text forms reach the log, tokens never do.
    std::string ToString() const;

private:
    Core::Entities::Currency _currency;
    std::string _token;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
