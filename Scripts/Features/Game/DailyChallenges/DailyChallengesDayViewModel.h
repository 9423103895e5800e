/*
 * Holds the date, progress and flags a day cell is bound with, as plain values without setters.
 */
#pragma once
// One calendar cell: progress 0 to 1.
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesDayViewModel {
public:
    // Nothing is checked or derived here: the caller scales the progress, and completion is a flag
    // of its own, not progress reaching 1.
    DailyChallengesDayViewModel(DailyChallengeDates::Date id, float progress, bool isAvailable,
                                bool isCompleted)
        : _id(id), _progress(progress), _isAvailable(isAvailable), _isCompleted(isCompleted) {}

    DailyChallengeDates::Date Id() const { return _id; }
    float Progress() const { return _progress; }
    bool IsAvailable() const { return _isAvailable; }
    bool IsCompleted() const { return _isCompleted; }

private:
    DailyChallengeDates::Date _id;
    float _progress = 0;
    bool _isAvailable = false;
    bool _isCompleted = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
