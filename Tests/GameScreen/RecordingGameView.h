/*
 * Each call from the presenter becomes one line of text, the method's name followed by its
 * arguments, appended to a single list, so a test can compare the arguments and the order of calls
 * in one step. Calls and Last pick lines out by prefix, and Clear starts a new stretch of
 * recording. What does not fit in a line, such as a level's bottles or a callback, is kept in
 * fields that hold the latest value. Nothing here calls back into a presenter, so a test has to
 * send taps and state changes itself.
 */
#pragma once
// A game view that writes down what its presenter asks of it, one line per call.
#include <string>
#include <vector>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeResult.h"
#include "Scripts/Features/Game/Screen/IGameView.h"

namespace GameScreenTests {

using namespace Korvashane::Tessaline::Features::Game;

class RecordingGameView : public IGameView {
public:
    // Tests compare these lines as exact strings, so a change to the wording or spacing of any
    // line below breaks the expectations written for it.
    std::vector<std::string> calls;

    // The calls whose text starts with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line. The prefix
        // may need its trailing space: "SetHint" also picks up "SetHintEnabled true", while
        // "SetHint " does not. An empty prefix returns every line.
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    // Returns an empty string when no line matches, which no recorded call can produce, so a
    // comparison with a real line fails cleanly instead of reading past an empty list.
    std::string Last(const std::string& prefix) const {
        auto all = Calls(prefix);
        return all.empty() ? std::string() : all.back();
    }
    // Empties the list only. `startedBottles`, the day-result fields and `pendingOnOpen` keep
    // their values from before.
    void Clear() { calls.clear(); }

    // Only the number of bottles is recorded; a test that needs the layout can use
    // `startedBottles` or the model.
    void SetBottles(const std::vector<Bottle>& bottles) override {
        calls.push_back("SetBottles " + std::to_string(bottles.size()));
    }
    void SetBalance(std::int32_t balance) override { calls.push_back("SetBalance " + std::to_string(balance)); }
    void SetUndoHintsCount(std::int32_t count) override {
        calls.push_back("SetUndoHintsCount " + std::to_string(count));
    }
    void SetAddBottleHintsCount(std::int32_t count, std::int32_t max) override {
        calls.push_back("SetAddBottleHintsCount " + std::to_string(count) + " " + std::to_string(max));
    }
    void SetAddBottleFreeHintsCount(std::int32_t count) override {
        calls.push_back("SetAddBottleFreeHintsCount " + std::to_string(count));
    }
    void SetLightbulbFreeHintsCount(std::int32_t count) override {
        calls.push_back("SetLightbulbFreeHintsCount " + std::to_string(count));
    }
    void SetUndoHintsDefaultCount(std::int32_t count) override {
        calls.push_back("SetUndoHintsDefaultCount " + std::to_string(count));
    }
    void SetBottleSelected(std::int32_t bottleId, bool selected) override {
        calls.push_back("SetBottleSelected " + std::to_string(bottleId) + (selected ? " true" : " false"));
    }
    void SetTitle(const std::string& title) override { calls.push_back("SetTitle " + title); }
    // Availability comes first and the active flag second: an available but inactive challenge
    // reads "SetActiveDalyChallenge true false".
    void SetActiveDalyChallenge(bool isAvailable, bool active) override {
        calls.push_back(std::string("SetActiveDalyChallenge ") + (isAvailable ? "true" : "false") +
                        (active ? " true" : " false"));
    }
    // The time argument is left unnamed and out of the line, so the recorded text does not vary
    // with the clock.
    void SetFortuneWheelStatus(bool active, std::int32_t free, std::int32_t available,
                               std::chrono::sys_seconds) override {
        calls.push_back(std::string("SetFortuneWheelStatus ") + (active ? "true " : "false ") +
                        std::to_string(free) + " " + std::to_string(available));
    }
    // A null pointer means there is no result for the day. The progress is copied during the call
    // and the pointer is not kept, so the result need not outlive it.
    void SetCurrentDayDailyChallengeResult(const DailyChallengeResult* result) override {
        calls.push_back(std::string("SetCurrentDayDailyChallengeResult ") + (result ? "some" : "none"));
        hasDayResult = result != nullptr;
        // With no result the value is -1, which keeps it apart from a day that was started and
        // stands at 0.
        dayResultProgress = result ? result->Progress() : -1;
    }
    void SetBottlesStyle(const std::string& styleId) override { calls.push_back("SetBottlesStyle " + styleId); }
    void SetBackground(const std::string& id) override { calls.push_back("SetBackground " + id); }
    void PourWater(const PourWaterResult& r) override {
        // Source first, then target, both by bottle id and not by position on the board.
        calls.push_back("PourWater " + std::to_string(r.FromBottle().Id()) + " " +
                        std::to_string(r.ToBottle().Id()));
    }
    void ShowAdForAddBottleHint() override { calls.push_back("ShowAdForAddBottleHint"); }
    void ShowAdForUndoHints() override { calls.push_back("ShowAdForUndoHints"); }
    void ShowAdForLightbulbHint() override { calls.push_back("ShowAdForLightbulbHint"); }
    void ShowBannerAd() override { calls.push_back("ShowBannerAd"); }
    void StartLevel(const Level& level, bool showInterAd, bool showBannerAd) override {
        // A dash stands in for a flag that is off, so each flag keeps its place: index 12 with an
        // interstitial and no banner reads "StartLevel 12 inter -".
        calls.push_back("StartLevel " + std::to_string(level.Index()) + (showInterAd ? " inter" : " -") +
                        (showBannerAd ? " banner" : " -"));
        // Copied, so the starting layout can still be read after the model's bottles have changed.
        startedBottles = level.Bottles();
    }
    void CompleteLevel(const LevelResult& result, bool showInterAd) override {
        calls.push_back("CompleteLevel " + std::to_string(result.Level().Index()) + (showInterAd ? " inter" : " -"));
    }
    // The bottles and the first flag are not recorded; only the undo count and the interstitial
    // flag can be checked.
    void RestartLevel(const std::vector<Bottle>&, std::int32_t undoHints, bool, bool showInterAd) override {
        calls.push_back("RestartLevel " + std::to_string(undoHints) + (showInterAd ? " inter" : " -"));
    }
    void SetFingerPointerEnabled(bool enabled) override {
        calls.push_back(std::string("SetFingerPointerEnabled ") + (enabled ? "true" : "false"));
    }
    void SetFingerPointerBottle(std::int32_t bottleId) override {
        calls.push_back("SetFingerPointerBottle " + std::to_string(bottleId));
    }
    void SetHintEnabled(bool enabled) override {
        calls.push_back(std::string("SetHintEnabled ") + (enabled ? "true" : "false"));
    }
    void SetHint(const std::string& hint) override { calls.push_back("SetHint " + hint); }
    void OpenShop() override { calls.push_back("OpenShop"); }
    void OpenAskDialog() override { calls.push_back("OpenAskDialog"); }
    void OpenMessageDialog(const MessageViewModel&) override { calls.push_back("OpenMessageDialog"); }
    void OpenDailyChallengeDialog(std::function<void()> onOpen) override {
        calls.push_back(std::string("OpenDailyChallengeDialog ") + (onOpen ? "onOpen" : "none"));
        // Moved only after the line above has tested it, since a moved-from function may be empty.
        // Each opening replaces the callback of the one before, even with an empty one, and
        // calling an empty function throws, so a test should check it first.
        pendingOnOpen = std::move(onOpen);
    }
    void OpenSettings() override { calls.push_back("OpenSettings"); }
    void OpenStoreReview() override { calls.push_back("OpenStoreReview"); }
    void OpenFortuneWheel() override { calls.push_back("OpenFortuneWheel"); }
    void OpenLightbulbHint(const std::optional<LightbulbHint>& hint) override {
        calls.push_back(std::string("OpenLightbulbHint ") + (hint ? hint->ToString() : "none"));
    }

    std::vector<Bottle> startedBottles;  // of the level started last
    // False both before the first call and after a call with null; the call list tells the two
    // apart.
    bool hasDayResult = false;
    std::int32_t dayResultProgress = -1;  // of the result shown last, -1 for none
    std::function<void()> pendingOnOpen;
};

}  // namespace GameScreenTests
