#pragma once
// Wraps an engine button: forwards its taps to one listener, switches its interactivity and
// shows or hides it, through its enter and exit animations when the layout gives both, else
// by activating its content.
#include <functional>
#include <string>

#include "Engine/Scripts/UI/ITransitionAnimation.h"
#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Signal.h"
#include "Platform/UI/Button.h"

namespace Korvashane::Engine::UI {

class AbstractButton : public View {
public:
    using ClickListener = std::function<void(AbstractButton&)>;

    explicit AbstractButton(bool visible = true) : _visible(visible) {}
    // A copy keeps its layout (button, content, animations, visibility), not its listener.
    AbstractButton(const AbstractButton& other);

    // Layout. The animations are components that implement ITransitionAnimation.
    void SetSelfButton(Platform::ObjectRef<Platform::UI::Button> button);
    void SetContent(Platform::ObjectRef<Platform::GameObject> content) { _content = std::move(content); }
    void SetEnterAnimation(Platform::ObjectRef<Platform::Component> animation) { _enterAnimation = std::move(animation); }
    void SetExitAnimation(Platform::ObjectRef<Platform::Component> animation) { _exitAnimation = std::move(animation); }

    const ClickListener& OnClickListener() const { return _onClickListener; }
    void SetOnClickListener(ClickListener listener) { _onClickListener = std::move(listener); }

    bool IsVisible() const { return _visible; }
    bool IsInteractable() const;
    void SetIsInteractable(bool interactable) { SetInteractable(interactable); }

    virtual void SetInteractable(bool isInteractable);
    virtual void SetText(const std::string& text);
    virtual void SetSelected(bool selected);

    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeToButton();
    void HandleClick();
    ITransitionAnimation* Animation(const Platform::ObjectRef<Platform::Component>& animation) const;

    Platform::ObjectRef<Platform::UI::Button> _selfButton;
    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::Component> _enterAnimation;
    Platform::ObjectRef<Platform::Component> _exitAnimation;
    bool _visible = true;
    ClickListener _onClickListener;
    Platform::ScopedConnection _clickConnection;
    bool _created = false;
};

}  // namespace Korvashane::Engine::UI
