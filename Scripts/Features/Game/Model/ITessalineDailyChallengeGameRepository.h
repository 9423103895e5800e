#pragma once
#include <chrono>
#include <cstdint>

#include "Platform/Async/Task.h"
#include "Scripts/Features/Game/Model/GameState.h"

namespace Korvashane::Tessaline::Features::Game {

// Where the game keeps its daily-challenge games.
class ITessalineDailyChallengeGameRepository {
public:
    virtual ~ITessalineDailyChallengeGameRepository() = default;
    // Records the day's progress and game before it returns (a cloud push may go on after);
    // never fails towards the caller.
    virtual Platform::Async::Task<> SaveDailyChallengeResult(std::chrono::sys_seconds day, std::int32_t progress,
                                                             GameState gameData) = 0;
    // The state saved for that day; GameState::None() when there is none or it cannot be read.
    virtual Platform::Async::Task<GameState> GetDailyChallengeGameSave(std::chrono::sys_seconds day) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
