#pragma once
// The currencies repository, one for the framework, made on its first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/ILocalCurrenciesDataModule.h"

namespace Korvashane::Vesk::Data::Currencies::Local::DI {

class LocalCurrenciesDataModule final : public ILocalCurrenciesDataModule {
public:
    explicit LocalCurrenciesDataModule(
        std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrenciesRepository>>>
    GetLocalCurrenciesRepositoryProvider() override {
        return _localCurrenciesRepositoryProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrenciesRepository>>>
        _localCurrenciesRepositoryProvider;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local::DI
