/*
 * Holds the parts and numbers that align the month grid. SetParts supplies the labels and blank
 * cells, Initialize then ties the widget to a days adapter, and later day lists move the blanks.
 * The callback sits on the adapter, so each new adapter needs another Initialize.
 */
#pragma once
// The calendar's weekday header and the blank cells before the first day of the month.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDaysAdapter.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesCalendarWidget : public View {
public:
    static constexpr std::int32_t DefaultWeekStartDay = 0;

    DailyChallengesCalendarWidget() = default;
    // Takes over the layout only. The offset and first weekday start again at 0 with no adapter,
    // so a copy needs its own Initialize, which works out the offset from the week start.
    DailyChallengesCalendarWidget(const DailyChallengesCalendarWidget& other)
        : View(other),
          _daysAbbreviation(other._daysAbbreviation),
          _emptyDays(other._emptyDays),
          _weekStartDay(other._weekStartDay) {}

    // Layout: the weekday labels, Sunday first; the blank cells; the day that opens a row.
    void SetParts(std::vector<Platform::ObjectRef<Platform::GameObject>> daysAbbreviation,
                  std::vector<Platform::ObjectRef<Platform::GameObject>> emptyDays,
                  std::int32_t weekStartDay = DefaultWeekStartDay) {
        // Only stores the parts; labels and blanks move when Initialize or SetWeekStartDay runs.
        _daysAbbreviation = std::move(daysAbbreviation);
        _emptyDays = std::move(emptyDays);
        _weekStartDay = weekStartDay;
    }

    void Initialize(std::shared_ptr<DailyChallengesDaysAdapter> adapter);
    void SetWeekStartDay(std::int32_t dayOfWeek);
    void Rebuild();

private:
    void OnDataChanged(const std::vector<DailyChallengesDayViewModel>& list);

    std::vector<Platform::ObjectRef<Platform::GameObject>> _daysAbbreviation;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _emptyDays;
    std::int32_t _weekStartDay = DefaultWeekStartDay;
    // Kept so that a list opening on the same weekday skips the rebuild.
    std::int32_t _adapterFirstDay = 0;
    std::weak_ptr<DailyChallengesDaysAdapter> _adapter;
    std::int32_t _daysOffset = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
