/*
 * Turns the model's overviews into a list of months and an opening position for the view, and a
 * chosen day into an opened game. The subscription made in AttachView drives the first part and
 * ends in DetachView. The view is a bare pointer the presenter does not own.
 */
#include "Scripts/Features/Game/DailyChallengePresenter.h"

#include <algorithm>
#include <vector>

#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Tessaline::Features::Game {

void DailyChallengePresenter::AttachView(IDailyChallengeView* view) {
    _view = view;
    _subscriptions.Add(_dailyChallengesModel->Overview()->Subscribe(
        [this](const DailyChallengesOverview& overview) { OnOverviewChanged(overview); }));
}

void DailyChallengePresenter::DetachView() {
    _view = nullptr;
    _subscriptions.Clear();
}

void DailyChallengePresenter::OnStartGame(const DailyChallengeGameViewModel& dailyChallengeGameView) {
    if (!_view)
        return;
    _view->OpenGameScene(dailyChallengeGameView.Game());
    // Tested again because opening the game may make the scene exit, and DetachView then clears
    // the pointer.
    if (_view)
        _view->Close();
}

void DailyChallengePresenter::OnOverviewChanged(const DailyChallengesOverview& overview) {
    if (!overview || !_view)
        return;
    const auto now = DailyChallengeDates::LocalNow();
    std::vector<DailyChallengeDates::Date> months;
    months.reserve(overview->size());
    for (const auto& month : *overview)
        months.push_back(month.Id());
    // Sent before OpenMonth, whose index points into this list.
    _view->SetDailyChallenges(months);
    // With March, April and May listed, a local date in May opens index 2; a date in June matches
    // nothing and also opens 2, through the fallback.
    const auto current = std::find_if(months.begin(), months.end(), [now](DailyChallengeDates::Date month) {
        return DailyChallengeDates::SameMonth(month, now);
    });
    // Ahead of UTC the device may already be in a month the backend's calendar has not begun:
    // the album then opens on its latest month instead of refusing the position.
    if (current == months.end()) {
        if (months.empty())
            return;
        Korvashane::Engine::Logging::KVLog::LogMessage(
            "DailyChallengePresenter: the current local month is not in the album yet; opening its latest "
            "month");
        _view->OpenMonth(static_cast<std::int32_t>(months.size()) - 1);
        return;
    }
    _view->OpenMonth(static_cast<std::int32_t>(current - months.begin()));
}

}  // namespace Korvashane::Tessaline::Features::Game
