/*
 * Draws one day of the calendar from its availability, selection, completion and progress. A
 * change to one of these is stored and followed by Refresh, which derives the state, then colours
 * the parts and decides which of them show. The drawing depends only on the stored values, so the
 * order of the setters does not affect the final look.
 */
#include "Scripts/Features/Game/DailyChallenges/CalendarButton.h"

#include <limits>

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {
void SetShown(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (auto* target = object.Get())
        target->SetActive(shown);
}
}  // namespace

void CalendarButton::SetInteractable(bool isInteractable) {
    // The base is updated first because Refresh reads IsInteractable.
    DailyChallengesDayItemView::SetInteractable(isInteractable);
    Refresh();
}

void CalendarButton::SetText(const std::string& text) {
    if (auto* label = _parts.text.Get())
        label->SetText(text);
}

void CalendarButton::SetSelected(bool selected) {
    _selected = selected;
    Refresh();
}

void CalendarButton::SetProgress(float progress) {
    _progress = progress;
    Refresh();
}

void CalendarButton::SetCompleted(bool completed) {
    _completed = completed;
    Refresh();
}

void CalendarButton::Bind(std::int32_t day, float progress, bool available, bool selected, bool completed) {
    // Calls the base directly: this class's own SetInteractable would refresh at once, with the
    // previous day's selection and progress still stored.
    DailyChallengesDayItemView::SetInteractable(available);
    SetText(std::to_string(day));
    _selected = selected;
    _completed = completed;
    _progress = progress;
    Refresh();
}

void CalendarButton::Refresh() {
    // Selection wins over availability, so a selected day that is not available is still drawn as
    // Selected.
    _state = _selected
                 ? CalendarButtonState::Selected
                 : (IsInteractable() ? CalendarButtonState::Interactable : CalendarButtonState::Inactive);
    RefreshState();
    RefreshContent();
}

void CalendarButton::RefreshState() {
    const bool selected = _state == CalendarButtonState::Selected;
    if (auto* label = _parts.text.Get())
        label->SetColor(selected ? _colors.textColorSelected
                                 : (_state == CalendarButtonState::Interactable ? _colors.textColorActive
                                                                                : _colors.textColorInactive));
    if (auto* background = _parts.background.Get()) {
        // A selected day gets either this background or, once completed, the selected star.
        background->GetGameObject().SetActive(selected && !_completed);
        background->SetColor(_colors.backgroundColorSelected);
    }
    SetShown(_parts.calendarSelectedStar, selected && _completed);
    if (auto* ring = _parts.progressBar.Get()) {
        ring->SetBackgroundVisible(!selected);
        ring->SetFillColor(selected ? _colors.progressBarFillColorSelected : _colors.progressBarFillColor);
        ring->SetBackgroundColor(_colors.progressBarBackgroundColor);
        ring->SetProgress(_progress);
    }
}

// Runs after RefreshState and settles number, ring and plain star. A completed day shows just a
// star, the plain one or the selected one; an open day at 0.4 shows its number inside the ring.
void CalendarButton::RefreshContent() {
    SetShown(_parts.calendarStar, _completed && _state != CalendarButtonState::Selected);
    if (auto* label = _parts.text.Get())
        label->GetGameObject().SetActive(!_completed);
    // denorm_min is the smallest positive float, so a progress of 0 hides the ring while 0.01
    // shows it.
    if (auto* ring = _parts.progressBar.Get())
        ring->GetGameObject().SetActive(!_completed && _progress > std::numeric_limits<float>::denorm_min());
}

}  // namespace Korvashane::Tessaline::Features::Game
