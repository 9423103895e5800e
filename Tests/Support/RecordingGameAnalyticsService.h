/*
 * Turns each tracking call into an event name followed by its arguments, parted by single spaces,
 * and appends it to one list that keeps the order of calls. Custom events can also raise a
 * counter, which GetCustomAdEventCounter reads back. The fields are public, so a test can inspect
 * them, clear them or set them up beforehand.
 */
#pragma once
// A game analytics service that writes every call down as one line of text.
#include <map>
#include <string>
#include <vector>

#include "Scripts/App/Analytics/IGameAnalyticsService.h"

namespace TestSupport {

class RecordingGameAnalyticsService : public Korvashane::Tessaline::App::Analytics::IGameAnalyticsService {
public:
    // What IsFirstSession answers; set it to false to play a returning player.
    bool firstSession = true;
    std::vector<std::string> calls;
    std::map<std::string, std::int32_t> counters;

    // Matches only at the start of a line and keeps call order. "level_start 1" also finds
    // "level_start 12", and an empty prefix returns the whole list.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    void TrackLevelStart(std::int32_t i) override { calls.push_back("level_start " + std::to_string(i)); }
    void TrackLevelComplete(std::int32_t i) override { calls.push_back("level_complete " + std::to_string(i)); }
    void TrackLevelRestart(std::int32_t i) override { calls.push_back("level_restart " + std::to_string(i)); }
    void TrackAddBottleHintUse(std::int32_t i) override { calls.push_back("add_bottle_hint_use " + std::to_string(i)); }
    void TrackUndoHintUse(std::int32_t i) override { calls.push_back("undo_hint_use " + std::to_string(i)); }
    void TrackInterstitialAdOpen(const std::string& p) override { calls.push_back("interstitial_ad_open " + p); }
    void TrackInterstitialAdClose(const std::string& p) override { calls.push_back("interstitial_ad_close " + p); }
    void TrackRewardedAdOpen(const std::string& p) override { calls.push_back("rewarded_ad_open " + p); }
    void TrackRewardedAdClose(const std::string& p, bool success) override {
        calls.push_back("rewarded_ad_close " + p + (success ? " true" : " false"));
    }
    void TrackShopBuy(const std::string& type, const std::string& id) override {
        calls.push_back("shop_buy " + type + " " + id);
    }
    void TrackGiftOpen(std::int32_t i, const std::string& type, const std::string& id) override {
        calls.push_back("gift_open " + std::to_string(i) + " " + type + " " + id);
    }
    void TrackGiftRequest(std::int32_t i) override { calls.push_back("gift_request " + std::to_string(i)); }
    void TrackChestRequest(std::int32_t i) override { calls.push_back("chest_request " + std::to_string(i)); }
    void TrackChestOpen(std::int32_t i, const std::string& type, const std::string& id) override {
        calls.push_back("chest_open " + std::to_string(i) + " " + type + " " + id);
    }
    void TrackRetention() override { calls.push_back("retention"); }
    void TrackCustomAdEventIfValid(const std::string& name, bool isCumulative) override {
        // An empty name leaves no trace, neither a line nor a counter.
        if (name.empty()) return;
        calls.push_back("custom " + name);
        // A new counter starts at 0, so the first cumulative event makes it 1; other custom events
        // are listed but not counted.
        if (isCumulative) ++counters[name];
    }
    std::int32_t GetCustomAdEventCounter(const std::string& name) override {
        // Uses find so that asking about an unknown name does not add it to `counters`.
        auto it = counters.find(name);
        return it == counters.end() ? 0 : it->second;
    }
    bool IsFirstSession() override { return firstSession; }
};

}  // namespace TestSupport
