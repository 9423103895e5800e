#include "Engine/Scripts/UI/AbstractButton.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::UI {

AbstractButton::AbstractButton(const AbstractButton& other)
    : View(other),
      _selfButton(other._selfButton),
      _content(other._content),
      _enterAnimation(other._enterAnimation),
      _exitAnimation(other._exitAnimation),
      _visible(other._visible) {}

void AbstractButton::SetSelfButton(Platform::ObjectRef<Platform::UI::Button> button) {
    _selfButton = std::move(button);
    if (_created) SubscribeToButton();
}

void AbstractButton::Awake() {
    _created = true;
    SubscribeToButton();
}

void AbstractButton::OnDestroy() {
    _created = false;
    _clickConnection.Disconnect();
}

void AbstractButton::SubscribeToButton() {
    _clickConnection.Disconnect();
    if (auto* button = _selfButton.Get()) _clickConnection = button->OnClick().AddListener([this] { HandleClick(); });
}

void AbstractButton::HandleClick() {
    if (_onClickListener) {
        // The listener may replace itself; it runs to its end as it was.
        auto listener = _onClickListener;
        listener(*this);
    }
}

bool AbstractButton::IsInteractable() const {
    auto* button = _selfButton.Get();
    return button != nullptr && button->Interactable();
}

void AbstractButton::SetInteractable(bool isInteractable) {
    if (auto* button = _selfButton.Get()) button->SetInteractable(isInteractable);
}

void AbstractButton::SetText(const std::string& /*text*/) {
    throw Platform::NotImplementedException(
        "Your class must implement the logic for SetText method before you can use it.");
}

void AbstractButton::SetSelected(bool /*selected*/) {
    throw Platform::NotImplementedException(
        "Your class must implement the logic for SetSelected method before you can use it.");
}

ITransitionAnimation* AbstractButton::Animation(const Platform::ObjectRef<Platform::Component>& animation) const {
    return dynamic_cast<ITransitionAnimation*>(animation.Get());
}

void AbstractButton::SetVisible(bool visible) {
    const bool previous = std::exchange(_visible, visible);
    auto* enter = Animation(_enterAnimation);
    auto* exit = Animation(_exitAnimation);
    if (previous != visible && enter != nullptr && exit != nullptr) {
        // Showing plays the enter animation, hiding the exit one; the other one stops.
        auto* chosen = visible ? enter : exit;
        auto* other = visible ? exit : enter;
        other->StopIfPlaying();
        if (!chosen->IsPlaying()) chosen->Play();
        return;
    }
    if (auto* content = _content.Get()) content->SetActive(visible);
}

}  // namespace Korvashane::Engine::UI
