/*
 * Builds the parameters of each game action and hands the event to the sinks one after another
 * through SendEvent. Level completions are also counted in storage, and listed totals send a
 * second, numbered event. TrackRetention updates the day tracker first, then compares its figures
 * with the stored sets of days already sent. Custom ad events share the counter storage with level
 * completions, keyed by event name.
 */
#include "Scripts/App/Analytics/GameAnalyticsService.h"

#include <algorithm>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Scripts/App/Analytics/GameAnalyticsEvents.h"

namespace Korvashane::Tessaline::App::Analytics {

using Korvashane::Engine::Logging::KVLog;
using Params = GameAnalyticsEvents::Params;

// Day numbers that may produce a retention event. Day 0 is not listed, so the loop in
// SendDaysBelow passes over it.
const std::vector<std::int32_t> GameAnalyticsService::LoggedRetentionDays{
    1, 2, 3, 5, 7, 10, 14, 21, 28, 30, 60, 90, 120, 150, 180, 250, 360};
// Totals of completed levels, not level numbers; the tenth completion counts as 10 whichever level
// it was.
const std::vector<std::int32_t> GameAnalyticsService::LoggedLevelCompleteEvents{
    3, 5, 7, 10, 14, 21, 28, 30, 60, 90, 120, 150, 180, 250, 360};

namespace {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The events carry the 1-based level number.
std::int32_t LevelNumber(std::int32_t levelIndex) {
    // Adding one to INT32_MAX would overflow a signed integer, which is undefined. Otherwise index
    // 0 becomes level 1. Callers run this while building the arguments, so a throw here means that
    // nothing has been sent yet.
    if (levelIndex == INT32_MAX)
        throw Platform::ArgumentOutOfRangeException("levelIndex");
    return levelIndex + 1;
}

}  // namespace

GameAnalyticsService::GameAnalyticsService(std::shared_ptr<IAnalyticsService> cloudAnalyticsService,
                                           std::shared_ptr<IAnalyticsService> socialService,
                                           std::shared_ptr<IAnalyticsService> attributionService)
    : _cloudAnalyticsService(std::move(cloudAnalyticsService)),
      _socialService(std::move(socialService)),
      _attributionService(std::move(attributionService)),
      _session(std::make_unique<Korvashane::Engine::Analytics::GameSession>()) {}

void GameAnalyticsService::SendEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) {
    // The braced list holds copies of the shared pointers, so the sinks stay alive for the whole
    // loop. A null sink is allowed and skipped.
    for (const auto& sink : {_cloudAnalyticsService, _socialService, _attributionService}) {
        if (!sink)
            continue;
        // One sink failing must not keep the event from the others.
        try {
            sink->TrackEvent(eventName, args);
        } catch (...) {
            KVLog::LogError(std::current_exception());
        }
    }
    // Written once per event even if a sink threw or none was set, so this line does not prove
    // delivery.
    KVLog::LogPublicMessage("logged_event: " + eventName);
}

void GameAnalyticsService::SendLevelEvent(const char* eventName, std::int32_t levelIndex) {
    SendEvent(eventName, AnalyticsArgs{{Params::LevelId, LevelNumber(levelIndex)}});
}

void GameAnalyticsService::TrackLevelStart(std::int32_t levelIndex) {
    SendLevelEvent(GameAnalyticsEvents::LevelStart, levelIndex);
}

void GameAnalyticsService::TrackLevelComplete(std::int32_t levelIndex) {
    // Built once and used for both events, so a milestone carries the level id of the completion
    // that reached it.
    AnalyticsArgs args{{Params::LevelId, LevelNumber(levelIndex)}};
    SendEvent(GameAnalyticsEvents::LevelComplete, args);
    TrackLevelMilestones(args);
}

void GameAnalyticsService::TrackLevelMilestones(const AnalyticsArgs& args) {
    // The count is raised before it is read, so the total includes this completion: with 2 stored,
    // n becomes 3, which is listed, and "level_complete_3" follows. With 3 stored, n is 4 and
    // nothing more is sent.
    _serviceStorage.AccumulateCustomEvent(GameAnalyticsEvents::LevelComplete);
    std::int32_t n = _serviceStorage.GetCustomEventsCounter(GameAnalyticsEvents::LevelComplete);
    if (Contains(LoggedLevelCompleteEvents, n))
        SendEvent(std::string(GameAnalyticsEvents::LevelComplete) + "_" + std::to_string(n), args);
}

void GameAnalyticsService::TrackLevelRestart(std::int32_t levelIndex) {
    SendLevelEvent(GameAnalyticsEvents::LevelRestart, levelIndex);
}
void GameAnalyticsService::TrackAddBottleHintUse(std::int32_t levelIndex) {
    SendLevelEvent(GameAnalyticsEvents::AddBottleHintUse, levelIndex);
}
void GameAnalyticsService::TrackUndoHintUse(std::int32_t levelIndex) {
    SendLevelEvent(GameAnalyticsEvents::UndoHintUse, levelIndex);
}

void GameAnalyticsService::TrackInterstitialAdOpen(const std::string& placement) {
    SendEvent(GameAnalyticsEvents::InterstitialAdOpen, AnalyticsArgs{{Params::Placement, placement}});
}
void GameAnalyticsService::TrackInterstitialAdClose(const std::string& placement) {
    SendEvent(GameAnalyticsEvents::InterstitialAdClose, AnalyticsArgs{{Params::Placement, placement}});
}
void GameAnalyticsService::TrackRewardedAdOpen(const std::string& placement) {
    SendEvent(GameAnalyticsEvents::RewardedAdOpen, AnalyticsArgs{{Params::Placement, placement}});
}
void GameAnalyticsService::TrackRewardedAdClose(const std::string& placement, bool success) {
    // The flag must stay a real bool here; its text form is chosen later by the sinks.
    SendEvent(GameAnalyticsEvents::RewardedAdClose,
              AnalyticsArgs{{Params::Placement, placement}, {Params::Success, success}});
}

void GameAnalyticsService::TrackShopBuy(const std::string& itemType, const std::string& itemId) {
    SendEvent(GameAnalyticsEvents::ShopBuy,
              AnalyticsArgs{{Params::ItemId, itemId}, {Params::ItemType, itemType}});
}

void GameAnalyticsService::TrackGiftOpen(std::int32_t levelIndex, const std::string& giftItemType,
                                         const std::string& giftItemId) {
    SendEvent(GameAnalyticsEvents::GiftOpen, AnalyticsArgs{{Params::LevelId, LevelNumber(levelIndex)},
                                                           {Params::ItemId, giftItemId},
                                                           {Params::ItemType, giftItemType}});
}

void GameAnalyticsService::TrackGiftRequest(std::int32_t levelIndex) {
    SendLevelEvent(GameAnalyticsEvents::GiftRequest, levelIndex);
}
void GameAnalyticsService::TrackChestRequest(std::int32_t levelIndex) {
    SendLevelEvent(GameAnalyticsEvents::ChestRequest, levelIndex);
}

void GameAnalyticsService::TrackChestOpen(std::int32_t levelIndex, const std::string& giftItemType,
                                          const std::string& giftItemId) {
    SendEvent(GameAnalyticsEvents::ChestOpen, AnalyticsArgs{{Params::LevelId, LevelNumber(levelIndex)},
                                                            {Params::ItemId, giftItemId},
                                                            {Params::ItemType, giftItemType}});
}

void GameAnalyticsService::TrackRetention() {
    // The tracker gets the local time first, because the three calls below take their day figures
    // from it.
    _dayTracker.Track(Platform::Time::LocalNow());
    _session->StartSession();
    TrackNDays();
    TrackRDays();
    TrackSDays();
}

void GameAnalyticsService::TrackNDays() {
    // A working copy of the stored set. Days sent in this run are added to it, so a number
    // repeated in the tracker's list is sent once.
    auto logged = _serviceStorage.LoggedNDays();
    for (std::int32_t k : _dayTracker.GetNDayRetentions()) {
        if (logged.contains(k) || !Contains(LoggedRetentionDays, k))
            continue;
        // Sent without a parameter map. SendEvent catches what a sink throws, so the day is marked
        // as sent even if a sink failed, and it is not tried again.
        SendEvent(GameAnalyticsEvents::NDay(k), std::nullopt);
        logged.insert(k);
    }
    // The whole set is written back in one go after the loop, earlier days included, since the
    // write replaces the stored list.
    _serviceStorage.SetLoggedNDays(logged);
}

// Sends the day events of 0 .. count - 1 that are listed and not sent yet; answers the sent set.
std::set<std::int32_t> GameAnalyticsService::SendDaysBelow(std::int32_t count, std::set<std::int32_t> logged,
                                                           std::string (*eventName)(std::int32_t)) {
    // With count 4 and day 1 already sent, days 0 to 3 are looked at: 0 is not listed, 1 is
    // skipped, 2 and 3 are sent, and the answer is {1, 2, 3}. A count of zero or less sends
    // nothing and returns the set unchanged. Days missed earlier are caught up, because the loop
    // starts from 0 each time.
    for (std::int32_t i = 0; i < count; ++i) {
        if (logged.contains(i) || !Contains(LoggedRetentionDays, i))
            continue;
        SendEvent(eventName(i), std::nullopt);
        logged.insert(i);
    }
    return logged;
}

void GameAnalyticsService::TrackRDays() {
    // The stored set is read, extended and saved in one expression. The name function and the
    // stored set must belong to the same kind of day, or the once-only check would look at the
    // wrong record.
    _serviceStorage.SetLoggedRDays(SendDaysBelow(_dayTracker.GetRDayRetention(),
                                                 _serviceStorage.LoggedRDays(), &GameAnalyticsEvents::RDay));
}

void GameAnalyticsService::TrackSDays() {
    _serviceStorage.SetLoggedSDays(SendDaysBelow(_dayTracker.GetSDayRetention(),
                                                 _serviceStorage.LoggedSDays(), &GameAnalyticsEvents::SDay));
}

void GameAnalyticsService::TrackCustomAdEventIfValid(const std::string& eventName, bool isCumulative) {
    // An empty name means that no event is configured for this step, so nothing is sent or
    // counted.
    if (eventName.empty())
        return;
    SendEvent(eventName, std::nullopt);
    // Counted under the plain name. After a first send the stored count is 1, so
    // AddCumulativeAdEvents then looks for 2 among the tracked values.
    if (isCumulative)
        _serviceStorage.AccumulateCustomEvent(eventName);
}

std::int32_t GameAnalyticsService::GetCustomAdEventCounter(const std::string& eventName) {
    return _serviceStorage.GetCustomEventsCounter(eventName);
}

bool GameAnalyticsService::IsFirstSession() {
    // More than two recorded days rule out a first session whatever the session object says; with
    // two or fewer, its answer decides.
    if (_dayTracker.DaysHistory().size() > 2)
        return false;
    return _session->IsFirstSession();
}

}  // namespace Korvashane::Tessaline::App::Analytics
