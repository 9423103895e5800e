#pragma once
#include <memory>
#include <vector>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Currencies/Local/ILocalCurrenciesRepository.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Currencies::Local {

class LocalCurrenciesRepository final : public ILocalCurrenciesRepository {
public:
    LocalCurrenciesRepository(std::shared_ptr<Core::Database::IDatabase> database,
                              std::unique_ptr<LocalCurrencyFromCursorMapper> localCurrencyFromCursorMapper);

    std::vector<LocalCurrency> GetLocalCurrencies() override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<LocalCurrencyFromCursorMapper> _localCurrencyFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local
