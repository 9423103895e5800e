/*
 * Lets game code report level play, hints, ads, shop purchases, gifts and retention without
 * depending on any particular analytics service. Placements, item types and custom event names
 * travel as plain strings, so a misspelt one still compiles.
 */
#pragma once
// The game's one entry to analytics: one operation per game action. Level indexes are 0-based;
// the events carry the index plus 1. Main thread only.
#include <cstdint>
#include <string>

namespace Korvashane::Tessaline::App::Analytics {

class IGameAnalyticsService {
public:
    virtual ~IGameAnalyticsService() = default;
    // Pass the raw index here and in the other level calls: the first level is 0 and its event
    // carries 1. A caller that added 1 itself would have it reported as level 2.
    virtual void TrackLevelStart(std::int32_t levelIndex) = 0;
    virtual void TrackLevelComplete(std::int32_t levelIndex) = 0;
    virtual void TrackLevelRestart(std::int32_t levelIndex) = 0;
    virtual void TrackAddBottleHintUse(std::int32_t levelIndex) = 0;
    virtual void TrackUndoHintUse(std::int32_t levelIndex) = 0;
    virtual void TrackInterstitialAdOpen(const std::string& placement) = 0;
    virtual void TrackInterstitialAdClose(const std::string& placement) = 0;
    virtual void TrackRewardedAdOpen(const std::string& placement) = 0;
    // Unlike the interstitial's close, this one needs the outcome, so call it only once the caller
    // knows whether the ad succeeded.
    virtual void TrackRewardedAdClose(const std::string& placement, bool success) = 0;
    // itemType is the kind's name ("Bottle", "Background").
    virtual void TrackShopBuy(const std::string& itemType, const std::string& itemId) = 0;
    virtual void TrackGiftOpen(std::int32_t levelIndex, const std::string& giftItemType,
                               const std::string& giftItemId) = 0;
    virtual void TrackGiftRequest(std::int32_t levelIndex) = 0;
    virtual void TrackChestRequest(std::int32_t levelIndex) = 0;
    virtual void TrackChestOpen(std::int32_t levelIndex, const std::string& giftItemType,
                                const std::string& giftItemId) = 0;
    virtual void TrackRetention() = 0;
    virtual void TrackCustomAdEventIfValid(const std::string& eventName, bool isCumulative) = 0;
    virtual std::int32_t GetCustomAdEventCounter(const std::string& eventName) = 0;
    virtual bool IsFirstSession() = 0;
};

}  // namespace Korvashane::Tessaline::App::Analytics
