/*
 * Keeps the playable board as mutable bottles and its past as lists of immutable ones, so pouring
 * changes one set of objects while undo and callers work on another. Snapshot has the form that
 * _levelHistory stores and RestoreSnapshot takes back, which makes a whole board the unit of undo.
 * User data, game data and daily-challenge saves are reached through three injected interfaces.
 * The hint, the completion flag and the id counters are state of the same board and have to stay
 * in step with it whenever it is replaced.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Features/Game/Data/IGameDataGateway.h"
#include "Scripts/Features/Game/Model/IGameModel.h"
#include "Scripts/Features/Game/Model/ITessalineDailyChallengeGameRepository.h"
#include "Scripts/Features/Game/Model/MutableBottle.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

// The rules engine of one game screen. Main thread only. Every bottle it hands out is a
// snapshot; nothing outside can change its board.
class GameModel : public IGameModel {
public:
    static constexpr std::int32_t RestoreUndoHintCountValue = 5;
    static constexpr std::int32_t DefaultAddBottleHintsCount = 4;
    // Level indices start at 0, so index 5 is the sixth level.
    static constexpr std::int32_t MinLevelIndexToCoinsAdReward = 5;

    GameModel(std::shared_ptr<IGameDataGateway> gameDataGateway, std::shared_ptr<IUserDataGateway> userDataGateway,
              std::shared_ptr<ITessalineDailyChallengeGameRepository> tessalineDailyChallengeGameRepository);

    void StartGame() override;
    void LoadGameState(const GameState& state,
                       const std::optional<DailyChallengeGameProperties>& challengeGameProperties) override;
    void LoadLastLevel() override;
    bool StartNextLevel(bool skip) override;
    LevelResult SkipLevel() override;
    std::vector<Bottle> GetBottles() override;
    Level GetLevel() override;
    GameState GetGameState() override;
    GameState CreateNewGameState(const Level& level, const std::vector<Bottle>& bottles) override;
    std::optional<LightbulbHint> GetLightbulbHint() override;
    std::optional<PourWaterResult> PourWater(std::int32_t fromBottleId, std::int32_t toBottleId) override;
    void RestoreUndoHintCount() override;
    std::int32_t GetFreeAddBottleHintsCount() override;
    std::int32_t GetUndoHintsCount() override;
    std::int32_t GetUndoRestoreHintsCount() override;
    std::int32_t GetAddBottleHintsCount() override;
    std::int32_t GetMaxAddBottleHintsCount() override;
    bool IsBottleEmpty(std::int32_t bottleId) override;
    bool IsLevelCompleted() override;
    bool Undo() override;
    bool RestartLevel() override;
    bool AddBottle(bool useFreeHints) override;

    // Undo snapshots currently kept (one per pour since the level was set up or restarted).
    std::size_t HistorySize() const { return _levelHistory.size(); }

private:
    void SetUpLevel(std::int32_t index);
    void FillBoard(const std::vector<Bottle>& bottles);
    std::vector<Bottle> Snapshot() const;
    // A pointer to an element of _bottles goes stale when the vector reallocates, so do not keep
    // one across adding a bottle or refilling the board.
    MutableBottle* FindBottle(std::int32_t id);
    bool IsSolved() const;
    LevelResult FinishLevel();
    void SaveDailyChallenge(std::int32_t progress);
    void RestoreSnapshot(const std::vector<Bottle>& snapshot);
    void ResetIdCounters();

    std::shared_ptr<IGameDataGateway> _gameDataGateway;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<ITessalineDailyChallengeGameRepository> _tessalineDailyChallengeGameRepository;
    std::vector<MutableBottle> _bottles;
    // Whole boards rather than moves: a pour can merge two layers and reveal a hidden one, and the
    // amount poured alone would not be enough to reverse that.
    std::vector<std::vector<Bottle>> _levelHistory;
    std::optional<DailyChallengeGameProperties> _dailyChallengeGameProperties;
    Level _activeLevel;
    // Holds copies of both bottles, so it does not follow later pours on the board.
    std::optional<LightbulbHint> _lastLightbulbHint;
    bool _isDailyChallenge = false;
    bool _isLevelCompleted = false;
    std::int32_t _addBottleHintsCount = 0;
    // Water is compared by id alone, so two layers sharing an id would count as the same layer.
    std::int32_t _lastWaterId = 0;
    std::int32_t _lastBottleId = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
