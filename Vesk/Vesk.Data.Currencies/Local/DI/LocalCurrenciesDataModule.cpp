#include "Vesk/Vesk.Data.Currencies/Local/DI/LocalCurrenciesDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrenciesRepository.h"

namespace Korvashane::Vesk::Data::Currencies::Local::DI {

LocalCurrenciesDataModule::LocalCurrenciesDataModule(
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    using Repository = std::shared_ptr<ILocalCurrenciesRepository>;
    _localCurrenciesRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([databaseCoreModule]() -> Repository {
            return std::make_shared<LocalCurrenciesRepository>(
                databaseCoreModule->GetDatabaseProvider()->Provide(),
                std::make_unique<LocalCurrencyFromCursorMapper>());
        }));
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local::DI
