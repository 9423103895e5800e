/*
 * Adds a selection to ButtonView, independent of whether the button is interactable. A click does
 * not change the selection by itself; the owner calls SetSelected, for example from
 * OnClickListener.
 */
#pragma once
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

// A button that paints itself as selected or idle (tabs, toggles).
class SelectableButtonView : public ButtonView {
public:
    // Everything SetLook needs in one value. The active colours are for the selected state, the
    // others for idle.
    struct Look {
        Platform::ObjectRef<Platform::UI::Graphic> background, highlighter;
        Platform::ObjectRef<Platform::UI::Text> text;
        // Active while the button is selected and inactive otherwise.
        std::vector<Platform::ObjectRef<Platform::GameObject>> selectedIndicators;
        Platform::Color activeColor, idleColor, highlighterColor, highlighterActiveColor, textColor,
            textActiveColor;
    };

    SelectableButtonView() = default;
    SelectableButtonView(const SelectableButtonView&) = default;

    void SetLook(const Look& look);
    // The last value given to SetSelected, false before the first call.
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

private:
    bool _isSelected = false;
    Platform::ObjectRef<Platform::UI::Graphic> _background;
    Platform::ObjectRef<Platform::UI::Graphic> _highlighter;
    Platform::ObjectRef<Platform::UI::Text> _text;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _selectedIndicators;
    Platform::Color _activeColor, _idleColor, _highlighterColor, _highlighterActiveColor, _textColor,
        _textActiveColor;
};

}  // namespace Korvashane::Tessaline::Features::Game
