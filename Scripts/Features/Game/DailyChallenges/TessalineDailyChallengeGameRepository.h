#pragma once
// Saves and loads the game of one challenge day through the backend's service. Both
// operations finish before they return and never fail towards the caller: a failure is logged,
// and loading then answers GameState::None().
#include <memory>

#include "Scripts/Features/Game/Data/IGameStateMapper.h"
#include "Scripts/Features/Game/Data/ISerializableGameStateMapper.h"
#include "Scripts/Features/Game/Model/ITessalineDailyChallengeGameRepository.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineDailyChallengeGameRepository : public ITessalineDailyChallengeGameRepository {
public:
    using Service = Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService;
    static constexpr const char* GameId = "classic";

    TessalineDailyChallengeGameRepository(
        std::shared_ptr<Service> dailyChallengesService, std::shared_ptr<IGameStateMapper> gameStateMapper,
        std::shared_ptr<ISerializableGameStateMapper> serializableGameStateMapper);

    Platform::Async::Task<> SaveDailyChallengeResult(std::chrono::sys_seconds day, std::int32_t progress,
                                                     GameState gameData) override;
    Platform::Async::Task<GameState> GetDailyChallengeGameSave(std::chrono::sys_seconds day) override;

    // The synchronous forms the two operations run.
    void SaveResult(std::chrono::sys_seconds day, std::int32_t progress, const GameState& gameData);
    GameState LoadGameSave(std::chrono::sys_seconds day);

private:
    std::shared_ptr<Service> _dailyChallengesService;
    std::shared_ptr<IGameStateMapper> _gameStateMapper;
    std::shared_ptr<ISerializableGameStateMapper> _serializableGameStateMapper;
};

}  // namespace Korvashane::Tessaline::Features::Game
