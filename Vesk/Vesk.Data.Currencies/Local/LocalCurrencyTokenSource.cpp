#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyTokenSource.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

LocalCurrencyTokenSource::LocalCurrencyTokenSource(std::string currencyId, std::int64_t startAmount)
    : _currencyId(std::move(currencyId)), _startAmount(startAmount) {}

std::int32_t LocalCurrencyTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x5E2C9A41u).Add(_currencyId).Value();
}

std::string LocalCurrencyTokenSource::ToString() const {
    return fmt::format("{0}-{1}", _currencyId, _startAmount);
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local
