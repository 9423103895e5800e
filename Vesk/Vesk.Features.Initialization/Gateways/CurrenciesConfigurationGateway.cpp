#include "Vesk/Vesk.Features.Initialization/Gateways/CurrenciesConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyTokenSource.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

namespace Korvashane::Vesk::Features::Initialization {

CurrenciesConfigurationGateway::CurrenciesConfigurationGateway(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway)
    : _database(std::move(database)), _configurationSyncNote(std::move(sharedPreferencesGateway), Section) {
    if (!_database) throw Platform::ArgumentNullException("database");
}

Platform::Async::Task<> CurrenciesConfigurationGateway::SyncCurrenciesConfiguration(std::string configurationPath) {
    Core::ResourceLoader<CurrenciesConfigurationAsset> loader;
    const CurrenciesConfigurationAsset asset = co_await loader.Load(configurationPath);
    if (ConfigurationImport::IsAlreadyImported(asset, _configurationSyncNote, Section)) co_return;
    ConfigurationImport::WriteInTransaction(*_database, [this, &asset] { InsertCurrencies(asset); });
    // The hash the asset carries: a row the database refused waits for the asset's next change.
    _configurationSyncNote.SetValue(asset.AssetHash());
}

void CurrenciesConfigurationGateway::InsertCurrencies(const CurrenciesConfigurationAsset& asset) {
    for (const auto& currency : asset.GetCurrencies()) {
        // Binds the start amount to this device: sign-in trusts only amounts that match it.
        auto token = Core::Identifier::CreateToken(
            Data::Currencies::Local::LocalCurrencyTokenSource(currency.GetCurrencyId(), currency.GetStartAmount()));
        _database->Execute(
            "INSERT INTO CURRENCIES(ID,START_AMOUNT,TOKEN)VALUES(?, ?, ?) ON CONFLICT(ID) DO UPDATE SET "
            "TOKEN = excluded.TOKEN, START_AMOUNT = excluded.START_AMOUNT;",
            currency.GetCurrencyId(), currency.GetStartAmount(), token);
    }
}

}  // namespace Korvashane::Vesk::Features::Initialization
