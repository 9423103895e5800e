/*
 * Builds the currencies asset from JSON, writes it back and computes the hash of its rows. Reading
 * goes through ReadList, which calls from_json of CurrencyConfiguration for the entries, and a
 * failure in one of them stops the whole asset from being built.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/CurrenciesConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

CurrenciesConfigurationAsset::CurrenciesConfigurationAsset(std::vector<CurrencyConfiguration> currencies, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _currencies(std::move(currencies)) {}

// Covers the currency rows alone; the hash text held by the base class stays out of the
// calculation.
std::string CurrenciesConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_currencies); }

nlohmann::ordered_json CurrenciesConfigurationAsset::ToJson() const {
    auto json = JsonHeader(TypeName);
    json["_currencies"] = _currencies;
    return json;
}

CurrenciesConfigurationAsset CurrenciesConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    return CurrenciesConfigurationAsset(AssetJson::ReadList<CurrencyConfiguration>(json, "_currencies"), AssetJson::ReadText(json, "_assetHash"));
}

}  // namespace Korvashane::Vesk::Features::Initialization
