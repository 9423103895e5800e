/*
 * Declares the presenter half of an album month page: it is bound to a view, told the month and
 * day, and takes day clicks and start requests. TGameData ties it to views that accept the same
 * start-game type.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesAlbumPageView.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TGameData>
class IDailyChallengesAlbumPagePresenter {
public:
    virtual ~IDailyChallengesAlbumPagePresenter() = default;
    // The view stays bound until DetachView; it must detach before it goes away.
    virtual void AttachView(IDailyChallengesAlbumPageView<TGameData>* view) = 0;
    virtual void DetachView() = 0;
    virtual void SetMonth(DailyChallengeDates::Date month) = 0;
    virtual void SetDay(DailyChallengeDates::Date day) = 0;
    virtual void Refresh() = 0;
    virtual void OnDayClick(const DailyChallengesDayViewModel& day) = 0;
    virtual void OnRequestStartGame() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
