/*
 * Carries the progress, completion and saved game of one day's challenge. There are no setters, so
 * newer progress means a new object that takes the old one's place.
 */
#pragma once
// The result of one day. Results are told apart by their day alone.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengeResult {
public:
    DailyChallengeResult(DailyChallengeDates::Date id, std::int32_t progress, bool isCompleted,
                         std::string gameSaveData, bool hasGameSave, bool isNone = false)
        : _id(id),
          _progress(progress),
          _isCompleted(isCompleted),
          _gameSaveData(std::move(gameSaveData)),
          _hasGameSave(hasGameSave),
          _isNone(isNone) {}
    virtual ~DailyChallengeResult() = default;

    // Stands for a missing result. It borrows MinDate as its day, so test IsNone to recognise it;
    // == does not look at that flag.
    static DailyChallengeResult None() {
        return DailyChallengeResult(DailyChallengeDates::MinDate, 0, false, {}, false, true);
    }

    DailyChallengeDates::Date Id() const { return _id; }
    std::int32_t Progress() const { return _progress; }
    bool IsCompleted() const { return _isCompleted; }
    const std::string& GameSaveData() const { return _gameSaveData; }
    bool HasGameSave() const { return _hasGameSave; }
    bool IsNone() const { return _isNone; }

    bool operator==(const DailyChallengeResult& other) const { return _id == other._id; }
    // Hashes the same day that == compares, so equal results get equal hashes, as hash containers
    // require.
    std::size_t GetHashCode() const { return std::hash<std::int64_t>{}(_id.time_since_epoch().count()); }

private:
    DailyChallengeDates::Date _id;
    std::int32_t _progress = 0;
    bool _isCompleted = false;
    std::string _gameSaveData;
    bool _hasGameSave = false;
    bool _isNone = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
