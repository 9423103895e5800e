#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Currencies/Local/ILocalCurrenciesRepository.h"
#include "Vesk/Vesk.Data.Currencies/Local/ILocalCurrencyAuthenticator.h"

namespace Korvashane::Vesk::Data::Currencies::Local::DI {

class ILocalCurrenciesDataModule {
public:
    virtual ~ILocalCurrenciesDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrenciesRepository>>>
    GetLocalCurrenciesRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalCurrencyAuthenticator>>>
    GetLocalCurrencyAuthenticatorProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Currencies::Local::DI
