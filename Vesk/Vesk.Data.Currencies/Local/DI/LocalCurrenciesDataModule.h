#pragma once
// The currencies repository and authenticator, one each for the framework, made on their first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/ILocalCurrenciesDataModule.h"

namespace Korvashane::Vesk::Data::Currencies::Local::DI {

class LocalCurrenciesDataModule final : public ILocalCurrenciesDataModule {
public:
    explicit LocalCurrenciesDataModule(
        const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrenciesRepository>>>
    GetLocalCurrenciesRepositoryProvider() override {
        return _localCurrenciesRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrencyAuthenticator>>>
    GetLocalCurrencyAuthenticatorProvider() override {
        return _localCurrencyAuthenticatorProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrenciesRepository>>>
        _localCurrenciesRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrencyAuthenticator>>>
        _localCurrencyAuthenticatorProvider;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local::DI
