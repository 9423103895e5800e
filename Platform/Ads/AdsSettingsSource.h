#pragma once
// Where the simulated ad network and the ads secrets take their settings from: the environment
// variable TESSALINE_ADS_<NAME> first (the name in upper case), then the key <name> of
// ads-settings.json in the data folder. Values are never logged. The file is read once (again
// only when it changes); one that is larger than MaxFileBytes, unreadable or not a JSON object
// is warned about once, and every setting keeps its default.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ads {

class AdsSettingsSource {
public:
    static constexpr const char* FileName = "ads-settings.json";
    // A handful of short settings: anything near this size is not such a file.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // name: lower case with "_" (e.g. "fill_rate"). A file value that is a number or a boolean
    // is given as its JSON text.
    static std::optional<std::string> Get(std::string_view name);
    static std::optional<double> GetNumber(std::string_view name);
    static std::optional<bool> GetBool(std::string_view name);
};

}  // namespace Platform::Ads
