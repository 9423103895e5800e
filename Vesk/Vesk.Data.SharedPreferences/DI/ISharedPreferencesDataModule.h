/*
 * Lets other code obtain the shared-preferences gateway through a provider, so that it depends on
 * this interface and not on the module that builds the gateway.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"

namespace Korvashane::Vesk::Data::SharedPreferences::DI {

class ISharedPreferencesDataModule {
public:
    virtual ~ISharedPreferencesDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ISharedPreferencesGateway>>>
    GetSharedPreferencesGatewayProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::SharedPreferences::DI
