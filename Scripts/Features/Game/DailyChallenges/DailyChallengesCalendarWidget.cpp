/*
 * Lines up the weekday labels and the blank cells with the day that opens a row. Both depend on
 * _daysOffset, the negated week start; the blanks also depend on the weekday of the first listed
 * day, taken from the adapter's data.
 */
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesCalendarWidget.h"

namespace Korvashane::Tessaline::Features::Game {

void DailyChallengesCalendarWidget::Initialize(std::shared_ptr<DailyChallengesDaysAdapter> adapter) {
    _adapter = adapter;
    // The callback checks an object reference instead of using this directly, because the adapter
    // is shared and may outlive the widget.
    Platform::ObjectRef<DailyChallengesCalendarWidget> self(this);
    adapter->OnDataChangeListener = [self](const std::vector<DailyChallengesDayViewModel>& list) {
        if (auto* widget = self.Get())
            widget->OnDataChanged(list);
    };
    SetWeekStartDay(_weekStartDay);
}

void DailyChallengesCalendarWidget::SetWeekStartDay(std::int32_t dayOfWeek) {
    _weekStartDay = dayOfWeek;
    _daysOffset = -dayOfWeek;
    const auto count = static_cast<std::int32_t>(_daysAbbreviation.size());
    for (std::int32_t i = 0; i < count; ++i) {
        // With seven labels and week start 1, label 0 gets -1 and wraps to 6, the end of the row,
        // while label 1 moves to 0.
        auto index = i + _daysOffset;
        if (index < 0)
            index += count;
        if (auto* label = _daysAbbreviation[static_cast<std::size_t>(i)].Get())
            label->SetSiblingIndex(index);
    }
    Rebuild();
}

void DailyChallengesCalendarWidget::Rebuild() {
    // With seven blank cells and week start 1, a first day of 3 shows 2 blanks; a first day of 0
    // gives -1, which wraps to 6.
    auto blanks = _daysOffset + (_adapterFirstDay % 7);
    if (blanks < 0)
        blanks += static_cast<std::int32_t>(_emptyDays.size());
    for (std::size_t i = 0; i < _emptyDays.size(); ++i)
        if (auto* cell = _emptyDays[i].Get())
            cell->SetActive(static_cast<std::int32_t>(i) < blanks);
}

void DailyChallengesCalendarWidget::OnDataChanged(const std::vector<DailyChallengesDayViewModel>& list) {
    if (list.empty())
        return;
    const auto firstDay = DailyChallengeDates::DayOfWeek(list.front().Id());
    if (firstDay == _adapterFirstDay)
        return;
    _adapterFirstDay = firstDay;
    Rebuild();
}

}  // namespace Korvashane::Tessaline::Features::Game
