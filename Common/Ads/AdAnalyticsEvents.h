/*
 * Keeps the event names and parameter keys as compile-time strings, so code that sends an event
 * and code that fills its parameters can share one spelling. The day-numbered names are built on
 * demand, since their number is known only at run time. Nothing here holds state.
 */
#pragma once
// Names of the ad-impression events and their parameters.
#include <cstdint>
#include <string>

namespace Korvashane::Common::Ads::Mediation {

struct AdAnalyticsEvents {
    static constexpr const char* Impression = "impression";
    static constexpr const char* AdImpression = "ad_impression";
    static constexpr const char* CustomAdImpression = "custom_ad_impression";

    // Nested so that parameter keys stay apart from event names. Similar keys are distinct:
    // "ad_unit" is not "ad_unit_name", nor is "value" the same as "revenue".
    struct Args {
        static constexpr const char* AdPlatform = "ad_platform";
        static constexpr const char* AdSource = "ad_source";
        static constexpr const char* AdUnitName = "ad_unit_name";
        static constexpr const char* AdFormat = "ad_format";
        static constexpr const char* Value = "value";
        static constexpr const char* Currency = "currency";
        static constexpr const char* SessionId = "session_id";
        static constexpr const char* SessionUptime = "session_uptime";
        static constexpr const char* Revenue = "revenue";
        static constexpr const char* RevenuePrecision = "revenue_precision";
        static constexpr const char* Country = "country";
        static constexpr const char* NetworkName = "network_name";
        static constexpr const char* AdUnit = "ad_unit";
        static constexpr const char* Placement = "placement";
        static constexpr const char* NetworkPlacement = "network_placement";
        static constexpr const char* AdType = "ad_type";
        static constexpr const char* DspName = "dsp_name";
    };

    // The number is appended without padding or a range check: 7 gives "n_day_7" and -1 gives
    // "n_day_-1".
    static std::string NDay(std::int32_t k) { return "n_day_" + std::to_string(k); }
    static std::string RDay(std::int32_t k) { return "r_day_" + std::to_string(k); }
    static std::string SDay(std::int32_t k) { return "s_day_" + std::to_string(k); }
};

}  // namespace Korvashane::Common::Ads::Mediation
