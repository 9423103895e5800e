/*
 * Gives the settings two kinds of button: one that adds no behaviour to ButtonView, and a switch
 * that shows one of two indicator objects.
 */
#pragma once
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class SettingsOptionButtonView : public ButtonView {
public:
    // Spelled out because declaring a copy constructor, even a defaulted one, keeps the compiler
    // from supplying a default constructor.
    SettingsOptionButtonView() = default;
    SettingsOptionButtonView(const SettingsOptionButtonView&) = default;
};

// A switch of the settings: its enabled or its disabled indicator shows.
class ToggleSettingsOptionButtonView : public ButtonView {
public:
    ToggleSettingsOptionButtonView() = default;
    ToggleSettingsOptionButtonView(const ToggleSettingsOptionButtonView&) = default;

    void SetIndicators(Platform::ObjectRef<Platform::GameObject> enabledIndicator,
                       Platform::ObjectRef<Platform::GameObject> disabledIndicator) {
        _enabledIndicator = std::move(enabledIndicator);
        _disabledIndicator = std::move(disabledIndicator);
    }
    // Draws the state it is given and stores none, so the caller has to pass the value again after
    // a change. The two indicators get opposite values, and a missing one is skipped.
    void SetEnabledState(bool enabled) {
        if (_enabledIndicator)
            _enabledIndicator->SetActive(enabled);
        if (_disabledIndicator)
            _disabledIndicator->SetActive(!enabled);
    }

private:
    Platform::ObjectRef<Platform::GameObject> _enabledIndicator;
    Platform::ObjectRef<Platform::GameObject> _disabledIndicator;
};

}  // namespace Korvashane::Tessaline::Features::Game
