/*
 * Extends a list of custom ad events with numbered copies and forwards the day event names to the
 * shared ad analytics helpers. The copies depend on counters read through IGameAnalyticsService;
 * nothing is sent or counted here.
 */
#include "Scripts/App/Analytics/GameAnalyticsEvents.h"

#include <algorithm>

#include "Common/Ads/AdAnalyticsEvents.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"

namespace Korvashane::Tessaline::App::Analytics {

std::vector<CustomAdEvent> GameAnalyticsEvents::Ua::AddCumulativeAdEvents(
    IGameAnalyticsService& gameAnalyticsService, const std::vector<CustomAdEvent>& events,
    const std::vector<std::int32_t>& trackedCounterValues) {
    std::vector<CustomAdEvent> result = events;
    for (const auto& event : events) {
        if (!event.IsCumulative())
            continue;
        // The count is looked up by the open name alone, and the close name of the pair takes the
        // same number.
        std::int32_t counter = gameAnalyticsService.GetCustomAdEventCounter(event.OnAdOpenEvent());
        if (counter == INT32_MAX)
            continue;  // a stored count at the top of its range has no next
        // The stored count covers past sends, so the coming one is one higher: with 4 stored and 5
        // tracked, the suffix is "_5".
        std::int32_t next = counter + 1;
        if (std::find(trackedCounterValues.begin(), trackedCounterValues.end(), next) ==
            trackedCounterValues.end())
            continue;
        std::string suffix = "_" + std::to_string(next);
        // Not cumulative, so sending the numbered names does not start counters of their own.
        result.emplace_back(event.OnAdOpenEvent() + suffix, event.OnAdCloseEvent() + suffix, false);
    }
    return result;
}

using Korvashane::Common::Ads::Mediation::AdAnalyticsEvents;

std::string GameAnalyticsEvents::NDay(std::int32_t k) {
    return AdAnalyticsEvents::NDay(k);
}
std::string GameAnalyticsEvents::RDay(std::int32_t k) {
    return AdAnalyticsEvents::RDay(k);
}
std::string GameAnalyticsEvents::SDay(std::int32_t k) {
    return AdAnalyticsEvents::SDay(k);
}

}  // namespace Korvashane::Tessaline::App::Analytics
