/*
 * Builds the draw list and each item's mesh without painting, and keeps the item count.
 */
#include "Platform/Render/NullRenderer.h"

#include "Platform/UI/DrawList.h"
#include "Platform/UI/Graphic.h"

namespace Platform::Render {

void NullRenderer::RenderFrame() {
    auto items = UI::DrawList::Build();
    for (auto& item : items) item.graphic->GetMesh();
    _lastItemCount = items.size();
}

}  // namespace Platform::Render
