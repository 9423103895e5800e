/*
 * Holds the texts that GameAnalyticsService sends as event names and parameter keys, so that the
 * senders share one spelling. Fixed names are constants, while names that depend on a day number
 * are built by functions. The nested helper works on lists of custom ad events and reads their
 * counters through the service interface.
 */
#pragma once
// Event and parameter names of the game's analytics.
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/App/Analytics/CustomAdEvent.h"

namespace Korvashane::Tessaline::App::Analytics {

// A forward declaration is enough for the reference parameter below and keeps the interface header
// out of this one.
class IGameAnalyticsService;

struct GameAnalyticsEvents {
    static constexpr const char* LevelStart = "level_start";
    // Also the name under which completions are counted in storage, and the stem of milestone
    // names such as "level_complete_3". Changing it would start that count again from zero.
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* LevelRestart = "level_restart";
    static constexpr const char* AddBottleHintUse = "add_bottle_hint_use";
    static constexpr const char* UndoHintUse = "undo_hint_use";
    static constexpr const char* InterstitialAdOpen = "interstitial_ad_open";
    static constexpr const char* InterstitialAdClose = "interstitial_ad_close";
    static constexpr const char* RewardedAdOpen = "rewarded_ad_open";
    static constexpr const char* RewardedAdClose = "rewarded_ad_close";
    static constexpr const char* ShopBuy = "shop_buy";
    static constexpr const char* GiftRequest = "gift_request";
    static constexpr const char* GiftOpen = "gift_open";
    static constexpr const char* ChestRequest = "chest_request";
    static constexpr const char* ChestOpen = "chest_open";

    // Keys of the parameter map, kept apart from event names; several events share the same key.
    struct Params {
        static constexpr const char* ItemType = "item_type";
        static constexpr const char* ItemId = "item_id";
        static constexpr const char* LevelId = "level_id";
        static constexpr const char* Placement = "placement";
        // Sent with a bool value when a rewarded ad closes.
        static constexpr const char* Success = "success";
    };

    struct Ua {
        static constexpr const char* ShowInterstitialOnLevelComplete = "show_interstitial_on_level_complete";
        static constexpr const char* CloseInterstitialOnLevelComplete =
            "close_interstitial_on_level_complete";

        // The events plus, for each cumulative one whose next open count is tracked, a one-off
        // pair named "<name>_<count>". The given list is left as it is.
        static std::vector<CustomAdEvent> AddCumulativeAdEvents(
            IGameAnalyticsService& gameAnalyticsService, const std::vector<CustomAdEvent>& events,
            const std::vector<std::int32_t>& trackedCounterValues);
    };

    // The three share one signature, and GameAnalyticsService passes RDay and SDay as function
    // pointers to its common sending loop. A changed parameter or return type must be matched
    // there.
    static std::string NDay(std::int32_t k);
    static std::string RDay(std::int32_t k);
    static std::string SDay(std::int32_t k);
};

}  // namespace Korvashane::Tessaline::App::Analytics
