#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrenciesRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

LocalCurrenciesRepository::LocalCurrenciesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<LocalCurrencyFromCursorMapper> localCurrencyFromCursorMapper)
    : _database(std::move(database)),
      _localCurrencyFromCursorMapper(std::move(localCurrencyFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_localCurrencyFromCursorMapper)
        throw Platform::ArgumentNullException("localCurrencyFromCursorMapper");
}

std::vector<LocalCurrency> LocalCurrenciesRepository::GetLocalCurrencies() {
    return _database->Fetch("SELECT * FROM CURRENCIES;", *_localCurrencyFromCursorMapper);
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local
