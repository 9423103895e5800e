/*
 * Groups the placement strings by ad format, one nested struct each, so a misspelt constant fails
 * to compile where a misspelt string would not.
 */
#pragma once
// The placement names the game requests ads by; the application maps them to ad units.

namespace Korvashane::Tessaline::App::Ads {

// Holds only compile-time constants, so no instance is needed; each converts to the std::string
// the gateway calls take.
struct AdPlacement {
    struct InterstitialAd {
        static constexpr const char* LevelStart = "inter_level_start";
        static constexpr const char* LevelRestart = "inter_level_restart";
        static constexpr const char* LevelComplete = "inter_level_complete";
    };
    // Constant and string do not always match word for word: DailySpinRewarded is
    // "reward_daily_spin". Mappings must use the string.
    struct RewardedAd {
        static constexpr const char* AddBottleUse = "reward_add_bottle_use";
        static constexpr const char* UndoHintsReplenish = "reward_undo_hints_replenish";
        static constexpr const char* GiftTake = "reward_gift_take";
        static constexpr const char* ChestOpen = "reward_chest_open";
        static constexpr const char* DailySpinRewarded = "reward_daily_spin";
        static constexpr const char* ShopCoinsAdRewarded = "reward_shop_coins";
        static constexpr const char* LightbulbHintUse = "reward_lightbulb_use";
        static constexpr const char* LevelCompleteCoinsAdReward = "reward_level_complete_coins";
    };
    struct BannerAd {
        static constexpr const char* Game = "banner_game";
    };
};

}  // namespace Korvashane::Tessaline::App::Ads
