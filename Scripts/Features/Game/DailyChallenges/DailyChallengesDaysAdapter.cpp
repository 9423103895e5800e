/*
 * Fills day cells and turns a click back into a day: BindView stores the day in the cell's view
 * tag, and OnItemClick reads it from there, so a reused cell reports the day it was last bound to.
 */
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDaysAdapter.h"

namespace Korvashane::Tessaline::Features::Game {

void DailyChallengesDaysAdapter::BindView(std::int32_t, DailyChallengesDayItemView& view,
                                          const DailyChallengesDayViewModel& data) {
    view.SetViewTag(data);
    // A cell outlives the adapter of its month: a later month's adapter takes it over.
    std::weak_ptr<DailyChallengesDaysAdapter> weak = weak_from_this();
    view.SetOnClickListener([weak](Korvashane::Engine::UI::AbstractButton& button) {
        if (auto adapter = weak.lock())
            adapter->OnItemClick(button);
    });
    view.Bind(DailyChallengeDates::DayOfMonth(data.Id()), data.Progress(), data.IsAvailable(),
              DailyChallengeDates::SameDate(data.Id(), _selectedDay), data.IsCompleted());
}

void DailyChallengesDaysAdapter::OnItemClick(Korvashane::Engine::UI::AbstractButton& button) {
    if (!OnClickListener)
        return;
    const auto day = button.GetViewTag<DailyChallengesDayViewModel>();
    // Called through a copy, because the handler may replace OnClickListener while it runs, which
    // would destroy the function being executed.
    auto listener = OnClickListener;
    listener(day);
}

}  // namespace Korvashane::Tessaline::Features::Game
