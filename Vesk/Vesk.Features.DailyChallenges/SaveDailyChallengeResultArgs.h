#pragma once
// What the game hands over when a daily-challenge day is saved. Only the calendar fields of
// Day count (taken as UTC); its time of day is ignored.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

namespace Korvashane::Vesk::Features::DailyChallenges {

class SaveDailyChallengeResultArgs {
public:
    SaveDailyChallengeResultArgs() = default;
    SaveDailyChallengeResultArgs(std::chrono::sys_seconds day, std::int32_t progress, std::string gameId,
                                 std::string gameSaveData)
        : _day(day),
          _progress(progress),
          _gameId(std::move(gameId)),
          _gameSaveData(std::move(gameSaveData)) {}

    std::chrono::sys_seconds Day() const { return _day; }
    // 0 to 100; 100 means the day is completed.
    std::int32_t Progress() const { return _progress; }
    // A row of the games table; the game passes "classic".
    const std::string& GameId() const { return _gameId; }
    // The game's own JSON text, stored as it is.
    const std::string& GameSaveData() const { return _gameSaveData; }

    bool operator==(const SaveDailyChallengeResultArgs& other) const = default;

private:
    std::chrono::sys_seconds _day{};
    std::int32_t _progress = 0;
    std::string _gameId;
    std::string _gameSaveData;
};

}  // namespace Korvashane::Vesk::Features::DailyChallenges
