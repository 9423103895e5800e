/*
 * Defines the service that the game calls for its analytics, with three sinks, a day tracker, a
 * session and a storage object behind it. Public calls build parameters and end in SendEvent, the
 * single way to the sinks. TrackRetention drives the three day methods, which keep separate sets
 * of sent days in the storage. Counters live there too, so GetCustomAdEventCounter reads what
 * TrackCustomAdEventIfValid has counted.
 */
#pragma once
// The game's analytics: each game action becomes a named event sent to the cloud analytics,
// social and attribution sinks, plus retention events (once per installation each), milestone
// copies of "level_complete", and the custom advertisement events with their counters.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Scripts/Analytics/DayTracker.h"
#include "Engine/Scripts/Analytics/GameSession.h"
#include "Scripts/App/Analytics/GameAnalyticsServiceStorage.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"

namespace Korvashane::Tessaline::App::Analytics {

class GameAnalyticsService : public IGameAnalyticsService {
public:
    // One list serves all three kinds of retention event; a day missing from it is not sent for
    // any of them.
    static const std::vector<std::int32_t> LoggedRetentionDays;
    // Compared with the running total of completions after the current one has been added.
    static const std::vector<std::int32_t> LoggedLevelCompleteEvents;

    // Each sink may be null and is then left out. Sinks are called in the order of these
    // parameters.
    GameAnalyticsService(std::shared_ptr<IAnalyticsService> cloudAnalyticsService,
                         std::shared_ptr<IAnalyticsService> socialService,
                         std::shared_ptr<IAnalyticsService> attributionService);

    // Level indexes are 0-based in all calls that take one; INT32_MAX throws because it has no
    // 1-based number.
    void TrackLevelStart(std::int32_t levelIndex) override;
    void TrackLevelComplete(std::int32_t levelIndex) override;
    void TrackLevelRestart(std::int32_t levelIndex) override;
    void TrackAddBottleHintUse(std::int32_t levelIndex) override;
    void TrackUndoHintUse(std::int32_t levelIndex) override;
    void TrackInterstitialAdOpen(const std::string& placement) override;
    void TrackInterstitialAdClose(const std::string& placement) override;
    void TrackRewardedAdOpen(const std::string& placement) override;
    void TrackRewardedAdClose(const std::string& placement, bool success) override;
    void TrackShopBuy(const std::string& itemType, const std::string& itemId) override;
    void TrackGiftOpen(std::int32_t levelIndex, const std::string& giftItemType,
                       const std::string& giftItemId) override;
    void TrackGiftRequest(std::int32_t levelIndex) override;
    void TrackChestRequest(std::int32_t levelIndex) override;
    void TrackChestOpen(std::int32_t levelIndex, const std::string& giftItemType,
                        const std::string& giftItemId) override;
    // Can be called repeatedly: days already in the stored sets are not sent again.
    void TrackRetention() override;
    void TrackCustomAdEventIfValid(const std::string& eventName, bool isCumulative) override;
    // Returns 0 for a name that has not been counted. Names differing only in ASCII letter case
    // share a counter.
    std::int32_t GetCustomAdEventCounter(const std::string& eventName) override;
    bool IsFirstSession() override;

private:
    // Exceptions thrown by a sink are logged and do not reach the caller.
    void SendEvent(const std::string& eventName, const OptionalAnalyticsArgs& args);
    void SendLevelEvent(const char* eventName, std::int32_t levelIndex);
    // Must run once per completion, because each call raises the stored total. It reuses the
    // arguments of the completion event.
    void TrackLevelMilestones(const AnalyticsArgs& args);
    void TrackNDays();
    void TrackRDays();
    void TrackSDays();
    // Takes the set by value and returns the extended copy; the caller has to save it, as nothing
    // is stored here.
    std::set<std::int32_t> SendDaysBelow(std::int32_t count, std::set<std::int32_t> logged,
                                         std::string (*eventName)(std::int32_t));

    std::shared_ptr<IAnalyticsService> _cloudAnalyticsService;
    std::shared_ptr<IAnalyticsService> _socialService;
    std::shared_ptr<IAnalyticsService> _attributionService;
    // Owned through the interface, though the constructor always creates a GameSession.
    std::unique_ptr<Korvashane::Engine::Analytics::ISession> _session;
    Korvashane::Engine::Analytics::DayTracker _dayTracker;
    // Holds no running state of this class's own: sets and counters are read from and written to
    // the preferences on each call.
    GameAnalyticsServiceStorage _serviceStorage;
};

}  // namespace Korvashane::Tessaline::App::Analytics
