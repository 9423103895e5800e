/*
 * Holds a view by object reference and answers for its transform and visibility; IsActive and
 * SetActive choose the same target, the canvas where one was found, otherwise the view's game
 * object.
 */
#include "Engine/Scripts/UI/Recyclers/ViewHolder.h"

#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::UI::Recyclers {

ViewHolder::ViewHolder(Platform::ObjectRef<View> view, HolderCanvas canvas) : _view(std::move(view)) {
    // A view without a Canvas component leaves _canvas empty, so visibility then falls to the game
    // object.
    if (canvas == HolderCanvas::Use)
        if (auto* v = _view.Get()) _canvas = v->GetComponent<Platform::UI::Canvas>();
}

Platform::RectTransform* ViewHolder::Transform() const {
    auto* view = _view.Get();
    return view ? &view->GetRectTransform() : nullptr;
}

bool ViewHolder::IsActive() const {
    if (auto* canvas = _canvas.Get()) return canvas->Enabled();
    auto* view = _view.Get();
    return view != nullptr && view->GetGameObject().ActiveSelf();
}

void ViewHolder::SetActive(bool active) {
    if (auto* canvas = _canvas.Get()) {
        canvas->SetEnabled(active);
        return;
    }
    if (auto* view = _view.Get()) view->GetGameObject().SetActive(active);
}

}  // namespace Korvashane::Engine::UI::Recyclers
