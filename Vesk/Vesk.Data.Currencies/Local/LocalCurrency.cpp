#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrency.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

LocalCurrency::LocalCurrency(Core::Entities::Currency currency, std::string token)
    : _currency(std::move(currency)), _token(std::move(token)) {}

std::int32_t LocalCurrency::GetHashCode() const {
    return Core::Entities::EntityHash(0x3A91D7C5u).Add(_currency).Value();
}

std::string LocalCurrency::ToString() const {
    return fmt::format("'{0}', '{1}'", _currency.ToString(), _token.empty() ? "" : "***");
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local
