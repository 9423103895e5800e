#pragma once
// A user's balance of one currency.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class Wallet {
public:
    Wallet() = default;
    Wallet(std::string userId, std::string currencyId, std::int64_t balance);

    const std::string& UserId() const { return _userId; }
    const std::string& CurrencyId() const { return _currencyId; }
    std::int64_t Balance() const { return _balance; }

    // Compares the key only: UserId, CurrencyId.
    bool operator==(const Wallet& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _currencyId;
    std::int64_t _balance = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
