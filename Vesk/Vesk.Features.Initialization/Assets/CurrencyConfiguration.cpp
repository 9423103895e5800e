/*
 * Stores a currency as a JSON record with a text id and an integer amount, and reads it back under
 * the same keys.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/CurrencyConfiguration.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

CurrencyConfiguration::CurrencyConfiguration(std::string currencyId, std::int64_t startAmount)
    : _currencyId(std::move(currencyId)), _startAmount(startAmount) {}

void to_json(nlohmann::ordered_json& json, const CurrencyConfiguration& value) {
    json = nlohmann::ordered_json::object();
    json["_currencyId"] = value._currencyId;
    json["_startAmount"] = value._startAmount;
}

void from_json(const nlohmann::ordered_json& json, CurrencyConfiguration& value) {
    value._currencyId = AssetJson::ReadText(json, "_currencyId");
    // Takes the full signed 64-bit range, negatives included; 100.5 or the text "100" throws.
    value._startAmount = AssetJson::ReadInt64(json, "_startAmount");
}

}  // namespace Korvashane::Vesk::Features::Initialization
