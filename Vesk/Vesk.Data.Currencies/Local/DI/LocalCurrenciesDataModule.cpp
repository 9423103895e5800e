#include "Vesk/Vesk.Data.Currencies/Local/DI/LocalCurrenciesDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrenciesRepository.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyAuthenticator.h"

namespace Korvashane::Vesk::Data::Currencies::Local::DI {

LocalCurrenciesDataModule::LocalCurrenciesDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    using Repository = std::shared_ptr<ILocalCurrenciesRepository>;
    _localCurrenciesRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([databaseCoreModule]() -> Repository {
            return std::make_shared<LocalCurrenciesRepository>(
                databaseCoreModule->GetDatabaseProvider()->Provide(),
                std::make_unique<LocalCurrencyFromCursorMapper>());
        }));
    using Authenticator = std::shared_ptr<ILocalCurrencyAuthenticator>;
    _localCurrencyAuthenticatorProvider = std::make_shared<Core::SingleInstanceProvider<Authenticator>>(
        std::make_shared<Core::Factory<Authenticator>>(
            []() -> Authenticator { return std::make_shared<LocalCurrencyAuthenticator>(); }));
}

}  // namespace Korvashane::Vesk::Data::Currencies::Local::DI
