/*
 * Paints two graphics as one ribbon and sets its text. SetParts supplies the graphics, the label
 * and a colour pair for each mood; SetHappy picks a pair and hands it to RibbonBackground, which
 * paints both graphics. The mood itself is not stored, so the colours change only when SetHappy is
 * called.
 */
#pragma once
#include <string>

#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

// A ribbon with a text and two colour moods, idle and happy.
class RibbonView : public View {
public:
    // The colours of one mood, one for each graphic of a RibbonBackground, so that a mood is
    // passed around as a single value.
    class RibbonBackgroundColor {
    public:
        RibbonBackgroundColor() = default;
        RibbonBackgroundColor(Platform::Color foreground, Platform::Color background)
            : _foreground(foreground), _background(background) {}
        Platform::Color Foreground() const { return _foreground; }
        Platform::Color Background() const { return _background; }

    private:
        Platform::Color _foreground;
        Platform::Color _background;
    };

    // The two graphics of the ribbon. Either may be absent, and the other is still painted.
    class RibbonBackground {
    public:
        RibbonBackground() = default;
        RibbonBackground(Platform::ObjectRef<Platform::UI::Graphic> foreground,
                         Platform::ObjectRef<Platform::UI::Graphic> background)
            : _foreground(std::move(foreground)), _background(std::move(background)) {}
        void SetColor(const RibbonBackgroundColor& color) {
            if (_foreground)
                _foreground->SetColor(color.Foreground());
            if (_background)
                _background->SetColor(color.Background());
        }

    private:
        Platform::ObjectRef<Platform::UI::Graphic> _foreground;
        Platform::ObjectRef<Platform::UI::Graphic> _background;
    };

    RibbonView() = default;
    RibbonView(const RibbonView&) = default;

    // Only stores the parts and paints nothing; a call to SetHappy must follow for the ribbon to
    // take on a mood's colours.
    void SetParts(RibbonBackground background, Platform::ObjectRef<Platform::UI::Text> text,
                  RibbonBackgroundColor idleColor, RibbonBackgroundColor happyColor) {
        _background = std::move(background);
        _text = std::move(text);
        _idleColor = idleColor;
        _happyColor = happyColor;
    }

    void SetHappy(bool isHappy) { _background.SetColor(isHappy ? _happyColor : _idleColor); }
    // Taken by value so that the string can be moved on to the label; without a label it is
    // dropped.
    void SetText(std::string text) {
        if (_text)
            _text->SetText(std::move(text));
    }

private:
    RibbonBackground _background;
    Platform::ObjectRef<Platform::UI::Text> _text;
    RibbonBackgroundColor _idleColor;
    RibbonBackgroundColor _happyColor;
};

}  // namespace Korvashane::Tessaline::Features::Game
