/*
 * Passes a button's clicks to the listener and the sound, and drives the alpha of its canvas
 * group. Start makes the click connection and OnDestroy drops it, so the button must be set before
 * Start for clicks to arrive. SetInteractable keeps its fade in a slot where it can be stopped,
 * while Hide and Show start theirs through StartShowHideFade; both kinds write the same alpha.
 */
#include "Scripts/Features/Game/Widgets/ButtonView.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Tessaline::Features::Game {

void ButtonView::SetParts(Platform::ObjectRef<Platform::UI::Button> button,
                          Platform::ObjectRef<Platform::UI::CanvasGroup> canvas) {
    _button = std::move(button);
    _canvas = std::move(canvas);
}

void ButtonView::Start() {
    if (_button)
        _clickConnection = _button->OnClick().AddListener([this] { OnClick(); });
}

void ButtonView::OnDestroy() {
    _clickConnection.Disconnect();
}

void ButtonView::OnClick() {
    // The listener may tear the screen down; keep this view alive until the sound is played.
    auto self = shared_from_this();
    if (OnClickListener)
        OnClickListener(*this);
    PlayOnClickSound();
}

void ButtonView::PlayOnClickSound() {
    if (auto app = App())
        if (auto audio = app->GetAudioService())
            audio->PlayButtonClickSound();
}

void ButtonView::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
    // A missing button counts as not interactable, which gives 0.4.
    if (_canvas)
        _canvas->SetAlpha(_button && _button->Interactable() ? 1.0f : NotInteractableAlpha);
}

void ButtonView::SetInteractable(bool interactable) {
    // The earlier fade is stopped first, or two fades would pull the alpha towards different
    // targets.
    StopInteractableRoutine();
    if (_button)
        _button->SetInteractable(interactable);
    if (!_canvas)
        return;
    const float target = interactable ? 1.0f : NotInteractableAlpha;
    // An inactive or disabled view takes the final alpha directly instead of starting a fade.
    if (!IsActiveAndEnabled()) {
        _canvas->SetAlpha(target);
        return;
    }
    auto canvas = _canvas;
    _interactableRoutine = StartContinuesAction(InteractableFadeDuration, 0, [canvas, target](float p) {
        if (!canvas)
            return;
        // Each step starts from the alpha reached so far, not from the first one. From 1 towards
        // 0.4, a step at p = 0.5 gives 0.7 and a next one at p = 0.75 gives 0.475; p = 1 lands
        // exactly on the target.
        const float alpha = canvas->Alpha();
        canvas->SetAlpha(p >= 1.0f ? target : alpha + p * (target - alpha));
    });
}

void ButtonView::StopInteractableRoutine() {
    _interactableRoutine.Stop();
}

void ButtonView::Hide() {
    // The button is disabled before the fade begins; on an inactive object this is the only
    // change.
    if (_button)
        _button->SetEnabled(false);
    if (GetGameObject().ActiveInHierarchy())
        StartShowHideFade(1, 0);
}

void ButtonView::Show() {
    if (_button)
        _button->SetEnabled(true);
    if (GetGameObject().ActiveInHierarchy())
        StartShowHideFade(0, 1);
}

void ButtonView::StartShowHideFade(float from, float to) {
    if (!_canvas)
        return;
    auto canvas = _canvas;
    // The lambda captures nothing: a coroutine's parameters are copied into its frame, whereas
    // captures would die with this temporary lambda at the end of the statement.
    StartRoutine([](Platform::ObjectRef<Platform::UI::CanvasGroup> group, float start,
                    float end) -> Platform::Routines::Routine {
        float elapsed = 0;
        for (;;) {
            elapsed += static_cast<float>(Platform::Time::DeltaTime());
            // The group may be destroyed between frames, so it is checked on each one.
            if (!group)
                co_return;
            if (elapsed >= ShowHideFadeDuration) {
                group->SetAlpha(end);
                co_return;
            }
            // From 0 to 1, 0.125 s of the 0.5 s gives 0.25.
            group->SetAlpha(start + (end - start) * std::min(1.0f, elapsed / ShowHideFadeDuration));
            co_yield Platform::Routines::WaitForNextFrame{};
        }
    }(canvas, from, to));
}

}  // namespace Korvashane::Tessaline::Features::Game
