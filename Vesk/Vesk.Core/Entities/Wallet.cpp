#include "Vesk/Vesk.Core/Entities/Wallet.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

Wallet::Wallet(std::string userId, std::string currencyId, std::int64_t balance)
    : _userId(std::move(userId)), _currencyId(std::move(currencyId)), _balance(balance) {}

bool Wallet::operator==(const Wallet& other) const {
    return _userId == other._userId && _currencyId == other._currencyId;
}

std::int32_t Wallet::GetHashCode() const {
    return EntityHash(0x7BC49729u).Add(_userId).Add(_currencyId).Value();
}

std::string Wallet::ToString() const {
    return EntityText::Quoted(_userId, _currencyId, _balance) + ";";
}

}  // namespace Korvashane::Vesk::Core::Entities
