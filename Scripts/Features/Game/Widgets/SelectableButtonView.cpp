/*
 * Paints a button's parts for its selected or idle state. SetLook stores the parts and colours,
 * and SetSelected applies them without touching the alpha or the interactable flag.
 */
#include "Scripts/Features/Game/Widgets/SelectableButtonView.h"

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

// Repaints nothing: a new look appears with the next SetSelected.
void SelectableButtonView::SetLook(const Look& look) {
    _background = look.background;
    _highlighter = look.highlighter;
    _text = look.text;
    _selectedIndicators = look.selectedIndicators;
    _activeColor = look.activeColor;
    _idleColor = look.idleColor;
    _highlighterColor = look.highlighterColor;
    _highlighterActiveColor = look.highlighterActiveColor;
    _textColor = look.textColor;
    _textActiveColor = look.textActiveColor;
}

void SelectableButtonView::SetSelected(bool selected) {
    // An unchanged value is not skipped, so SetSelected(IsSelected()) repaints after a new look.
    _isSelected = selected;
    if (_background)
        _background->SetColor(selected ? _activeColor : _idleColor);
    if (_highlighter)
        _highlighter->SetColor(selected ? _highlighterActiveColor : _highlighterColor);
    if (_text)
        _text->SetColor(selected ? _textActiveColor : _textColor);
    for (auto& indicator : _selectedIndicators)
        if (indicator)
            indicator->SetActive(selected);
}

}  // namespace Korvashane::Tessaline::Features::Game
