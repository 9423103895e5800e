/*
 * Feeds a month's days to the cells, marks the selected one and reports clicks through
 * OnClickListener; with no listener set, clicks are ignored. The adapter must be owned by a shared
 * pointer: BindView gives the cells a weak reference to it, which would otherwise be empty and
 * leave their clicks without effect.
 */
#pragma once
// Binds the day cells of one month; the cells already placed in the container are used first.
#include <functional>
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayItemView.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayViewModel.h"
#include "Scripts/Features/Game/Widgets/BaseListAdapter.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesDaysAdapter
    : public BaseListAdapter<DailyChallengesDayItemView, DailyChallengesDayViewModel>,
      public std::enable_shared_from_this<DailyChallengesDaysAdapter> {
public:
    DailyChallengesDaysAdapter(std::shared_ptr<DailyChallengesDayItemView> viewRef,
                               Platform::GameObject& content)
        : BaseListAdapter(std::move(viewRef), content, true) {}

    DailyChallengeDates::Date SelectedDay() const { return _selectedDay; }
    // The selected flag reaches a cell only through BindView, so a new selection has to report the
    // data as changed.
    void SetSelectedDay(DailyChallengeDates::Date day) {
        _selectedDay = day;
        NotifyDataSetChanged();
    }

    std::function<void(const DailyChallengesDayViewModel&)> OnClickListener;

protected:
    void BindView(std::int32_t position, DailyChallengesDayItemView& view,
                  const DailyChallengesDayViewModel& data) override;

private:
    void OnItemClick(Korvashane::Engine::UI::AbstractButton& button);

    // MinDate serves as no selection, as long as no listed day falls on it.
    DailyChallengeDates::Date _selectedDay = DailyChallengeDates::MinDate;
};

}  // namespace Korvashane::Tessaline::Features::Game
