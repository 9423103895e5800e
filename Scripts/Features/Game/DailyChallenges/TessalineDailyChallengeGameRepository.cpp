/*
 * Moves a day's game between GameState and the JSON text that the service keeps. Saving maps the
 * state, turns it into text and hands it over with the progress and GameId; loading parses the
 * text and maps it back. The task-returning methods do this work synchronously through SaveResult
 * and LoadGameSave and return a finished task.
 */
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeGameRepository.h"

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Data/SerializableGameState.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Logging::KVLog;

TessalineDailyChallengeGameRepository::TessalineDailyChallengeGameRepository(
    std::shared_ptr<Service> dailyChallengesService, std::shared_ptr<IGameStateMapper> gameStateMapper,
    std::shared_ptr<ISerializableGameStateMapper> serializableGameStateMapper)
    : _dailyChallengesService(std::move(dailyChallengesService)),
      _gameStateMapper(std::move(gameStateMapper)),
      _serializableGameStateMapper(std::move(serializableGameStateMapper)) {}

// A completed task says only that the attempt is over: SaveResult logs a failed save and does not
// report it to the caller.
Platform::Async::Task<> TessalineDailyChallengeGameRepository::SaveDailyChallengeResult(
    std::chrono::sys_seconds day, std::int32_t progress, GameState gameData) {
    SaveResult(day, progress, gameData);
    return Platform::Async::Task<>::CompletedTask();
}

Platform::Async::Task<GameState> TessalineDailyChallengeGameRepository::GetDailyChallengeGameSave(
    std::chrono::sys_seconds day) {
    return Platform::Async::Task<GameState>::FromResult(LoadGameSave(day));
}

void TessalineDailyChallengeGameRepository::SaveResult(std::chrono::sys_seconds day, std::int32_t progress,
                                                       const GameState& gameData) {
    try {
        // The text is made before the service is touched, so a state that fails to map sends
        // nothing.
        auto json = _serializableGameStateMapper->Map(gameData).ToJsonText();
        // This throw lands in the catch below, so a missing service takes the same logged path as
        // a failing call.
        if (!_dailyChallengesService)
            throw Platform::InvalidOperationException("The daily-challenges service is not available");
        _dailyChallengesService->SaveDailyChallengeResult(
            Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs(day, progress, GameId,
                                                                                      std::move(json)));
    } catch (const std::exception& e) {
        KVLog::LogError(e);
    }
}

GameState TessalineDailyChallengeGameRepository::LoadGameSave(std::chrono::sys_seconds day) {
    // Stays None when the service has no save for the day; that case is not an error and is not
    // logged.
    auto state = GameState::None();
    try {
        if (!_dailyChallengesService)
            throw Platform::InvalidOperationException("The daily-challenges service is not available");
        if (auto save = _dailyChallengesService->GetDailyChallengeGameSave(day))
            state = _gameStateMapper->Map(SerializableGameState::FromJsonText(save->Data()));
    } catch (const std::exception& e) {
        // A save that does not parse or does not hold a valid board starts the day afresh.
        KVLog::LogError(e);
        return GameState::None();
    }
    return state;
}

}  // namespace Korvashane::Tessaline::Features::Game
