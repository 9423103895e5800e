#pragma once
// The game analytics' values in the preference store: the retention days already sent, and a
// counter per custom event name (keys in lower case, so names differing in case share one).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Korvashane::Tessaline::App::Analytics {

class GameAnalyticsServiceStorage {
public:
    struct PrefsKeys {
        static constexpr const char* LoggedNDays = "dca-am-n-days";
        static constexpr const char* LoggedRDays = "dca-am-r-days";
        static constexpr const char* LoggedSDays = "dca-am-s-days";
        static constexpr const char* LoggedOnce = "dca-am-logged-once";
        static constexpr const char* AppFirstOpenTime = "kv-d-d-r-first-open-time";
        static std::string CustomEvent(const std::string& name);
    };

    std::set<std::int32_t> LoggedNDays() const;
    void SetLoggedNDays(const std::set<std::int32_t>& days);
    std::set<std::int32_t> LoggedRDays() const;
    void SetLoggedRDays(const std::set<std::int32_t>& days);
    std::set<std::int32_t> LoggedSDays() const;
    void SetLoggedSDays(const std::set<std::int32_t>& days);
    std::vector<std::string> LoggedOnce() const;
    void SetLoggedOnce(const std::vector<std::string>& names);
    std::int64_t AppFirstOpenTime() const;
    void SetAppFirstOpenTime(std::int64_t value);

    // Throws ArgumentOutOfRangeException rather than wrap a counter at the top of its range.
    void AccumulateCustomEvent(const std::string& name);
    std::int32_t GetCustomEventsCounter(const std::string& name) const;
};

}  // namespace Korvashane::Tessaline::App::Analytics
