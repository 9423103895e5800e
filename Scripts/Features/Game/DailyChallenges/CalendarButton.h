/*
 * Declares a day cell that callers drive through the DailyChallengesDayItemView interface, either
 * one value at a time or with a whole day in a single Bind call. The layout hands over the child
 * objects and the palette through SetParts, and the cell keeps both next to its latest values. The
 * three private refresh methods take no arguments, so whatever they need has to be stored in the
 * fields first.
 */
#pragma once
// The calendar's day cell: its number, the selection disc, the completion stars and the
// progress ring, by state (inactive, interactable, selected) and completion.
#include <cstdint>
#include <string>

#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/DailyChallenges/CircleProgressBar.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayItemView.h"

namespace Korvashane::Tessaline::Features::Game {

class CalendarButton : public DailyChallengesDayItemView {
public:
    enum class CalendarButtonState { Inactive = 0, Interactable = 1, Selected = 2 };

    // MakeCell in the dialog layout fills this by position. The two star fields share a type, so
    // swapping them would still compile and exchange the stars.
    struct Parts {
        Platform::ObjectRef<Platform::UI::Text> text;
        Platform::ObjectRef<Platform::UI::Image> background;
        Platform::ObjectRef<Platform::GameObject> calendarStar;
        // May stay absent.
        Platform::ObjectRef<Platform::GameObject> calendarSelectedStar;
        Platform::ObjectRef<CircleProgressBar> progressBar;
    };
    // Also filled by position, with seven values of one type: a reordered or inserted field shifts
    // the colours without a compile error.
    struct Colors {
        Platform::Color textColorActive;
        Platform::Color textColorInactive;
        Platform::Color textColorSelected;
        Platform::Color backgroundColorSelected;
        Platform::Color progressBarFillColor;
        Platform::Color progressBarFillColorSelected;
        Platform::Color progressBarBackgroundColor;
    };

    CalendarButton() = default;
    CalendarButton(const CalendarButton&) = default;

    // Layout.
    void SetParts(Parts parts, Colors colors) {
        // Stores the references and colours without touching any part, so the starting look, with
        // disc and stars hidden, has to come from the layout.
        _parts = std::move(parts);
        _colors = colors;
    }

    Platform::Color TextColorActive() const { return _colors.textColorActive; }
    Platform::Color TextColorInactive() const { return _colors.textColorInactive; }
    Platform::Color TextColorSelected() const { return _colors.textColorSelected; }
    // Returns the colour of the selected disc; the palette has no background colour for the other
    // states.
    Platform::Color BackgroundColor() const { return _colors.backgroundColorSelected; }
    Platform::Color ProgressBarFillColor() const { return _colors.progressBarFillColor; }
    Platform::Color ProgressBarFillColorSelected() const { return _colors.progressBarFillColorSelected; }
    Platform::Color ProgressBarBackgroundColor() const { return _colors.progressBarBackgroundColor; }

    CalendarButtonState State() const { return _state; }
    float Progress() const { return _progress; }

    void SetInteractable(bool isInteractable) override;
    void SetText(const std::string& text) override;
    void SetSelected(bool selected) override;
    void SetProgress(float progress) override;
    void SetCompleted(bool completed) override;
    void Bind(std::int32_t day, float progress, bool available, bool selected, bool completed) override;

private:
    void Refresh();
    void RefreshState();
    void RefreshContent();

    Parts _parts;
    float _progress = 0;
    CalendarButtonState _state = CalendarButtonState::Inactive;
    Colors _colors{};
    bool _selected = false;
    // Held beside _state, which has no value for completion, so a completed day can be combined
    // with any of the three states.
    bool _completed = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
