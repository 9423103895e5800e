#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/CurrenciesScheme.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

using Core::Database::Scheme::CurrenciesScheme;

LocalCurrency LocalCurrencyFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    Core::Entities::Currency currency(cursor.GetString(CurrenciesScheme::Id),
                                      cursor.GetLong(CurrenciesScheme::StartAmount));
    return LocalCurrency(std::move(currency), cursor.GetString(CurrenciesScheme::Token));
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local
