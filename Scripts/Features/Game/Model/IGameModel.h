/*
 * Lets a screen drive the game through bottle ids and value results, without access to the board
 * itself. A game is first set up by starting or loading; after that, pours, undo, restart and the
 * extra bottle change it, and the getters report the outcome. Bottles come back by value, so a
 * list fetched before a change has to be fetched again after it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/DailyChallengeGameProperties.h"
#include "Scripts/Features/Game/Model/GameState.h"
#include "Scripts/Features/Game/Model/Level.h"
#include "Scripts/Features/Game/Model/LevelResult.h"
#include "Scripts/Features/Game/Model/LightbulbHint.h"
#include "Scripts/Features/Game/Model/PourWaterResult.h"

namespace Korvashane::Tessaline::Features::Game {

// The rules of one game screen: pours, undo, the extra bottle, hints and finishing levels.
class IGameModel {
public:
    // Virtual, so that a model owned through this interface is destroyed as its real type.
    virtual ~IGameModel() = default;
    virtual void StartGame() = 0;
    virtual void LoadGameState(const GameState& state,
                               const std::optional<DailyChallengeGameProperties>& challengeGameProperties) = 0;
    virtual void LoadLastLevel() = 0;
    virtual bool StartNextLevel(bool skip) = 0;
    virtual LevelResult SkipLevel() = 0;
    virtual std::vector<Bottle> GetBottles() = 0;
    virtual Level GetLevel() = 0;
    virtual GameState GetGameState() = 0;
    virtual GameState CreateNewGameState(const Level& level, const std::vector<Bottle>& bottles) = 0;
    virtual std::optional<LightbulbHint> GetLightbulbHint() = 0;
    // Both arguments are bottle ids, not positions in the list from GetBottles. The result can be
    // empty, so test it before animating from it.
    virtual std::optional<PourWaterResult> PourWater(std::int32_t fromBottleId, std::int32_t toBottleId) = 0;
    virtual void RestoreUndoHintCount() = 0;
    virtual std::int32_t GetFreeAddBottleHintsCount() = 0;
    virtual std::int32_t GetUndoHintsCount() = 0;
    virtual std::int32_t GetUndoRestoreHintsCount() = 0;
    virtual std::int32_t GetAddBottleHintsCount() = 0;
    virtual std::int32_t GetMaxAddBottleHintsCount() = 0;
    virtual bool IsBottleEmpty(std::int32_t bottleId) = 0;
    virtual bool IsLevelCompleted() = 0;
    virtual bool Undo() = 0;
    virtual bool RestartLevel() = 0;
    virtual bool AddBottle(bool useFreeHints) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
