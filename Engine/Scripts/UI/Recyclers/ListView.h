#pragma once
// A straight recycled list (horizontal or vertical) of items of one size with spacing and
// padding, read from the ListViewParams on the same object. Item i starts at
// padding + i × (item length + spacing) along the scroll axis; positions and visibility are
// computed from that exact stride.
#include <cstdint>

#include "Engine/Scripts/UI/Recyclers/ListViewParams.h"
#include "Engine/Scripts/UI/Recyclers/ScrollRecyclerView.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::UI::Recyclers {

class ListView : public ScrollRecyclerView {
public:
    ListView() = default;
    ListView(const ListView& other) : ScrollRecyclerView(other) {}

    // Whether any part of the item lies in the viewport now.
    bool IsItemVisible(std::int32_t index) const;
    // The first item to keep bound: the first visible one less the recycle offset.
    std::int32_t FindFirstVisibleAdapterItemIndex() const;
    // The last item with any part in the viewport; -1 without items.
    std::int32_t FindLastVisibleAdapterItemIndex() const;
    // Glides there at 0.04 s per item from the first visible one, between 0.36 s and 4 s.
    void SmoothScrollTo(std::int32_t position);
    using ScrollRecyclerView::SmoothScrollTo;

protected:
    void OnInitialize() override;
    std::int32_t FirstVisibleAdapterItemIndex() const override { return FindFirstVisibleAdapterItemIndex(); }
    std::int32_t VisibleItemsCount() const override;
    Platform::Vector2 ItemSize() const override;
    bool InvalidateSiblingIndexes() const override;
    void RebuildContentLayout() override;
    float GetNormalizedScrollPositionForItem(std::int32_t at) const override;
    Platform::Vector2 GetPositionForItem(std::int32_t at) const override;

private:
    const ListViewParams& Params() const;
    float ItemLength() const;
    float Stride() const;
    float StartPadding() const;
    float ContentLength() const;
    float ViewportLength() const;
    // The first item with any part below the viewport's start edge (without the recycle offset).
    std::int32_t FirstItemInView() const;

    Platform::ObjectRef<ListViewParams> _params;
    // x: left padding, y: top padding (both positive).
    Platform::Vector2 _paddingStart;
    // The padding after the last item, on the scroll axis only.
    Platform::Vector2 _paddingEnd;
};

}  // namespace Korvashane::Engine::UI::Recyclers
