/*
 * Defines what the days adapter needs from a cell: Bind passes the whole state at once, while the
 * click listener and view tag come from AbstractButton.
 */
#pragma once
// A day cell of the calendar.
#include <cstdint>

#include "Engine/Scripts/UI/AbstractButton.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesDayItemView : public Korvashane::Engine::UI::AbstractButton {
public:
    DailyChallengesDayItemView() = default;
    DailyChallengesDayItemView(const DailyChallengesDayItemView&) = default;

    virtual void SetProgress(float progress) = 0;
    virtual void SetCompleted(bool completed) = 0;
    // The compiler cannot catch swapped flags here, so callers must keep the order available,
    // selected, completed.
    virtual void Bind(std::int32_t day, float progress, bool available, bool selected, bool completed) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
