#pragma once
// The guarded fields of a CURRENCIES row. Its text form is hashed into the row's token, so
// it is part of the stored format: "{currency id}-{start amount}".
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Currencies::Local {

class LocalCurrencyTokenSource {
public:
    LocalCurrencyTokenSource(std::string currencyId, std::int64_t startAmount);

    const std::string& CurrencyId() const { return _currencyId; }
    std::int64_t StartAmount() const { return _startAmount; }

    // Sources of one currency are equal.
    bool operator==(const LocalCurrencyTokenSource& other) const { return _currencyId == other._currencyId; }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _currencyId;
    std::int64_t _startAmount;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
