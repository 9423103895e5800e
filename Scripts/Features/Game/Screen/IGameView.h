/*
 * Lists what the game logic can ask of the screen, using model and standard types and none of the
 * platform's. Some calls show a state, some start a level change, a pour or an ad, and the rest
 * open dialogs. They return nothing: an outcome comes back as a call on IGamePresenter, as
 * OnAdResultForUndoHints does for ShowAdForUndoHints.
 */
#pragma once
// The game screen as its presenter drives it; the game scene implements it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/Level.h"
#include "Scripts/Features/Game/Model/LevelResult.h"
#include "Scripts/Features/Game/Model/LightbulbHint.h"
#include "Scripts/Features/Game/Model/PourWaterResult.h"

namespace Korvashane::Tessaline::Features::Game {

// Used below only by pointer or reference, so declarations are enough.
class DailyChallengeResult;
class MessageViewModel;

class IGameView {
public:
    virtual ~IGameView() = default;
    virtual void SetBottles(const std::vector<Bottle>& bottles) = 0;
    virtual void SetBalance(std::int32_t balance) = 0;
    virtual void SetUndoHintsCount(std::int32_t count) = 0;
    virtual void SetAddBottleHintsCount(std::int32_t count, std::int32_t maxHintsCount) = 0;
    virtual void SetAddBottleFreeHintsCount(std::int32_t count) = 0;
    virtual void SetLightbulbFreeHintsCount(std::int32_t count) = 0;
    virtual void SetUndoHintsDefaultCount(std::int32_t count) = 0;
    // Names the bottle by its id, as OnBottleClick does in the other direction.
    virtual void SetBottleSelected(std::int32_t bottleId, bool selected) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetActiveDalyChallenge(bool isAvailable, bool active) = 0;
    // nextReset is a point in system time, not a remaining duration, so a countdown has to compare
    // it with the current time.
    virtual void SetFortuneWheelStatus(bool active, std::int32_t freeSpinCount, std::int32_t availableSpinCount,
                                       std::chrono::sys_seconds nextReset) = 0;
    // None when the day has no result.
    virtual void SetCurrentDayDailyChallengeResult(const DailyChallengeResult* result) = 0;
    virtual void SetBottlesStyle(const std::string& styleId) = 0;
    virtual void SetBackground(const std::string& backgroundId) = 0;
    virtual void PourWater(const PourWaterResult& pourWaterResult) = 0;
    virtual void ShowAdForAddBottleHint() = 0;
    virtual void ShowAdForUndoHints() = 0;
    virtual void ShowAdForLightbulbHint() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void StartLevel(const Level& level, bool showInterAd, bool showBannerAd) = 0;
    virtual void CompleteLevel(const LevelResult& levelResult, bool showInterAd) = 0;
    // Takes the bottles and hint state directly, where StartLevel takes a whole Level.
    virtual void RestartLevel(const std::vector<Bottle>& bottles, std::int32_t undoHints,
                              bool addBottleHintAvailable, bool showInterAd) = 0;
    virtual void SetFingerPointerEnabled(bool enabled) = 0;
    virtual void SetFingerPointerBottle(std::int32_t bottleId) = 0;
    virtual void SetHintEnabled(bool enabled) = 0;
    virtual void SetHint(const std::string& hint) = 0;
    virtual void OpenShop() = 0;
    virtual void OpenAskDialog() = 0;
    virtual void OpenMessageDialog(const MessageViewModel& viewModel) = 0;
    // onOpen may be empty; GameScene tests it before posting it.
    virtual void OpenDailyChallengeDialog(std::function<void()> onOpen) = 0;
    virtual void OpenSettings() = 0;
    virtual void OpenStoreReview() = 0;
    virtual void OpenFortuneWheel() = 0;
    // An empty optional is a valid argument, and GameScene opens the dialog for it as well.
    virtual void OpenLightbulbHint(const std::optional<LightbulbHint>& hint) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
