/*
 * Declares the display half of an album month page: setters that push days, month, progress,
 * selection, cup image and start-game data to the screen. It has no getters, so a presenter cannot
 * read state back from it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TGameData>
class IDailyChallengesAlbumPageView {
public:
    virtual ~IDailyChallengesAlbumPageView() = default;
    virtual void SetDays(const std::vector<DailyChallengesDayViewModel>& days) = 0;
    virtual void SetDateMonth(DailyChallengeDates::Date date) = 0;
    virtual void SetMonthlyProgress(std::int32_t completedDays, std::int32_t totalDays) = 0;
    virtual void SetSelectedDay(DailyChallengeDates::Date selectedDay) = 0;
    virtual void SetStartGameResult(const TGameData& gameResult) = 0;
    // A resource path.
    virtual void SetCupImage(const std::string& image) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
