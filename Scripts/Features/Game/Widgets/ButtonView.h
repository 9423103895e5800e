/*
 * Keeps three separate states: the object's activity (SetVisible), the button's interactable flag
 * (SetInteractable) and its enabled flag (Hide and Show). All three paths also set the canvas
 * alpha.
 */
#pragma once
// The game's button: a click listener, the click sound, and fades of its canvas group when it
// becomes (not) interactable or is shown and hidden.
#include <functional>

#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class ButtonView : public View {
public:
    static constexpr float InteractableFadeDuration = 0.3f;
    static constexpr float ShowHideFadeDuration = 0.5f;
    static constexpr float NotInteractableAlpha = 0.4f;

    ButtonView() = default;
    ButtonView(const ButtonView&) = default;

    void SetParts(Platform::ObjectRef<Platform::UI::Button> button,
                  Platform::ObjectRef<Platform::UI::CanvasGroup> canvas);

    // Runs after the listener on each click; an override replaces the sound.
    virtual void PlayOnClickSound();
    // Switches the object at once, without a fade.
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    void StopInteractableRoutine();
    // Fades to alpha 0 but leaves the object active, unlike SetVisible(false).
    void Hide();
    void Show();

    Platform::UI::Button* GetButton() const { return _button.Get(); }
    Platform::UI::CanvasGroup* Canvas() const { return _canvas.Get(); }

    // Holds a single listener, so assigning one replaces the former.
    std::function<void(ButtonView&)> OnClickListener;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void StartShowHideFade(float from, float to);

    // Holds only the SetInteractable fade; StopInteractableRoutine does not end a show or hide
    // fade.
    RoutineSlot _interactableRoutine;
    Platform::ObjectRef<Platform::UI::CanvasGroup> _canvas;
    Platform::ObjectRef<Platform::UI::Button> _button;
    ConnectionSlot _clickConnection;
};

}  // namespace Korvashane::Tessaline::Features::Game
