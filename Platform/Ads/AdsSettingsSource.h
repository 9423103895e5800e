#pragma once
// Where the simulated ad network and the ads secrets take their settings from: the environment
// variable TESSALINE_ADS_<NAME> first (the name in upper case), then the key <name> of
// ads-settings.json in the data folder. Values are never logged.
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ads {

class AdsSettingsSource {
public:
    static constexpr const char* FileName = "ads-settings.json";

    // name: lower case with "_" (e.g. "fill_rate"). A file value that is a number or a boolean
    // is given as its JSON text.
    static std::optional<std::string> Get(std::string_view name);
    static std::optional<double> GetNumber(std::string_view name);
    static std::optional<bool> GetBool(std::string_view name);
};

}  // namespace Platform::Ads
