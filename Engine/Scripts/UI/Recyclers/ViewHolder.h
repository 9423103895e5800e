#pragma once
// One item view of a recycled list and the item it is bound to. A holder built with a canvas
// is shown and hidden by enabling that canvas, which spares the view's layout a rebuild.
#include <cstdint>

#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Canvas.h"

namespace Korvashane::Engine::UI::Recyclers {

enum class HolderCanvas { None, Use };

class ViewHolder {
public:
    explicit ViewHolder(Platform::ObjectRef<View> view, HolderCanvas canvas = HolderCanvas::None);
    ViewHolder(Platform::ObjectRef<View> view, bool hasCanvas)
        : ViewHolder(std::move(view), hasCanvas ? HolderCanvas::Use : HolderCanvas::None) {}
    virtual ~ViewHolder() = default;

    // Null once the view is destroyed.
    View* GetView() const { return _view.Get(); }
    Platform::RectTransform* Transform() const;
    bool IsActive() const;
    void SetActive(bool active);

    // The data index bound to the holder, -1 when unbound.
    std::int32_t AdapterPosition = -1;

private:
    Platform::ObjectRef<View> _view;
    Platform::ObjectRef<Platform::UI::Canvas> _canvas;
};

}  // namespace Korvashane::Engine::UI::Recyclers
