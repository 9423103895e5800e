/*
 * An asset that owns the list of currency rows and leaves the hash text to its base class. A
 * loader reaches it through the ResourceAssetTraits specialization below, which inherits TryLoad
 * and ends in FromJson when the type name matches.
 */
#pragma once
// The currencies and their start amounts.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/ConfigurationAssetTraits.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CurrencyConfiguration.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationAsset.h"

namespace Korvashane::Vesk::Features::Initialization {

class CurrenciesConfigurationAsset final : public ConfigurationAsset {
public:
    // Serves both directions: ToJson passes it to the header, and TryLoad compares it with the
    // "$type" found in the resource.
    static constexpr const char* TypeName = "CurrenciesConfigurationAsset";

    CurrenciesConfigurationAsset() = default;
    CurrenciesConfigurationAsset(std::vector<CurrencyConfiguration> currencies, std::string assetHash);

    const std::vector<CurrencyConfiguration>& GetCurrencies() const { return _currencies; }

    std::string ComputeAssetHash() const override;
    nlohmann::ordered_json ToJson() const override;

    // Raises FormatException naming the first field that is missing or of the wrong kind.
    static CurrenciesConfigurationAsset FromJson(const nlohmann::ordered_json& json);

private:
    std::vector<CurrencyConfiguration> _currencies;
};

}  // namespace Korvashane::Vesk::Features::Initialization

// Has to be visible wherever the asset's traits are used, so it sits in the same header as the
// class.
template <>
struct Korvashane::Vesk::Core::ResourceAssetTraits<Korvashane::Vesk::Features::Initialization::CurrenciesConfigurationAsset>
    : Korvashane::Vesk::Features::Initialization::ConfigurationAssetTraits<Korvashane::Vesk::Features::Initialization::CurrenciesConfigurationAsset> {};
