/*
 * A small value type pairing a currency id with a 64-bit amount, filled by its constructor or by
 * from_json.
 */
#pragma once
// A currency and the balance a new wallet of it starts with.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Korvashane::Vesk::Features::Initialization {

class CurrencyConfiguration {
public:
    CurrencyConfiguration() = default;
    CurrencyConfiguration(std::string currencyId, std::int64_t startAmount);

    const std::string& GetCurrencyId() const { return _currencyId; }
    std::int64_t GetStartAmount() const { return _startAmount; }

    friend void to_json(nlohmann::ordered_json& json, const CurrencyConfiguration& value);
    friend void from_json(const nlohmann::ordered_json& json, CurrencyConfiguration& value);

private:
    std::string _currencyId;
    // The braces make a default-constructed amount 0; without them it would be indeterminate until
    // from_json assigns it.
    std::int64_t _startAmount{};
};

}  // namespace Korvashane::Vesk::Features::Initialization
