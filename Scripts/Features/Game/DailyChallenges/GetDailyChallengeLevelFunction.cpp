/*
 * Serves a day's level from the preference store, or generates and stores it. Execute derives the
 * key, tries the kept JSON and falls through to Generate when the entry is missing or unreadable.
 * Generate writes the format that Execute reads, so the two mapping directions must stay in step.
 */
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/Random.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/Data/GameStateMapper.h"
#include "Scripts/Features/Game/Data/SerializableGameState.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"
#include "Scripts/Features/Game/Generator/DailyChallengeLevelGeneratorFuction.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Logging::KVLog;
using Platform::Storage::PreferenceStore;

GetDailyChallengeLevelFunction::GetDailyChallengeLevelFunction()
    : _generator(std::make_unique<DailyChallengeLevelGeneratorFuction>()),
      _gameStateMapper(std::make_unique<GameStateMapper>()),
      _serializableGameStateMapper(std::make_unique<SerializableGameStateMapper>()) {}

// DayOf drops the time first, so 09:15 and 23:59 of one day share a key.
std::string GetDailyChallengeLevelFunction::CacheKey(DailyChallengeDates::Date day) {
    return DailyChallengeDates::InvariantText(DailyChallengeDates::DayOf(day));
}

Level GetDailyChallengeLevelFunction::Execute(DailyChallengeDates::Date day) {
    const auto key = CacheKey(day);
    auto& store = PreferenceStore::Instance();
    if (store.HasKey(key)) {
        try {
            return _gameStateMapper->Map(SerializableGameState::FromJsonText(store.GetString(key))).Level();
        } catch (const std::exception& e) {
            KVLog::LogError("The kept level of the daily challenge " + key +
                            " is refused and generated afresh: " + e.what());
        }
    }
    // Outside the try, so a failure while generating or storing reaches the caller.
    return Generate(key);
}

Level GetDailyChallengeLevelFunction::Generate(const std::string& key) {
    // The + 1 counts on an exclusive upper bound: 6 and 11 are passed to draw 6 to 10 colors.
    const auto colors = Platform::Random::Range(MinColorCount, MaxColorCount + 1);
    auto level = _generator->Generate(colors);
    // The level is stored inside a game state because Execute unpacks it from one with Level().
    const GameState state(level, {}, 0, false);
    PreferenceStore::Instance().SetString(key, _serializableGameStateMapper->Map(state).ToJsonText());
    return level;
}

}  // namespace Korvashane::Tessaline::Features::Game
