#pragma once
// A recycled list laid out as a pager: every page fills the viewport; when a drag ends the
// album glides to the nearest page, or to the neighbouring one when the swipe travelled far
// enough. It tracks the active page (the one nearest the view's centre) and tells its
// listener whenever that changes, and after every jump or data change.
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Scripts/UI/Recyclers/AlbumPageChangedEventArgs.h"
#include "Engine/Scripts/UI/Recyclers/AlbumViewParams.h"
#include "Engine/Scripts/UI/Recyclers/IAlbumPageTransitionListener.h"
#include "Engine/Scripts/UI/Recyclers/ScrollRecyclerView.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::UI::Recyclers {

class AlbumView : public ScrollRecyclerView {
public:
    using PageChangedListener = std::function<void(const AlbumPageChangedEventArgs&)>;

    AlbumView() = default;
    AlbumView(const AlbumView& other) : ScrollRecyclerView(other) {}

    std::int32_t ActivePageIndex() const { return _lastActivePageIndex; }
    PageChangedListener OnActivePageChangedListener;
    std::shared_ptr<IAlbumPageTransitionListener> OnPageTransitionListener;

    // Glides to the page over the album's smooth-scroll duration.
    void SmoothScrollTo(std::int32_t position);
    using ScrollRecyclerView::SmoothScrollTo;
    // The in-use holder of the active page, or null.
    std::shared_ptr<ViewHolder> FindActivePageViewHolder() const;

    // The page nearest the view's centre; -1 without pages.
    std::int32_t FindCurrentPageIndex() const;
    float GetScrollPosition() const { return ScrollOffset(); }
    // 0 while the page rests in view, negative while it is still ahead, positive once it has
    // moved past; not a number for an unbound holder or a viewport without size.
    float CalculatePageTransitionOffset(std::int32_t adapterPosition) const;
    static float NormalizePageTransitionOffset(float pageOffset, std::int32_t transitionDirection);
    void InvalidatePageTransition(bool forceUpdate);

    void OnBeginDrag(Platform::UI::PointerEventData& data) override;
    void OnEndDrag(Platform::UI::PointerEventData& data) override;

protected:
    void OnInitialize() override;
    std::int32_t FirstVisibleAdapterItemIndex() const override { return FindFirstVisibleAdapterItemIndex(); }
    std::int32_t VisibleItemsCount() const override { return _visibleItemsCount; }
    Platform::Vector2 ItemSize() const override { return _viewportSize; }
    void RebuildContentLayout() override;
    float GetNormalizedScrollPositionForItem(std::int32_t at) const override;
    Platform::Vector2 GetPositionForItem(std::int32_t at) const override;
    void OnDequeueViewHolder(ViewHolder& viewHolder) override;
    void Invalidate(bool forceUpdate) override;
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override;

private:
    std::int32_t FindFirstVisibleAdapterItemIndex() const;
    const AlbumViewParams& Params() const;
    float PageLength() const { return IsHorizontalList() ? _viewportSize.x : _viewportSize.y; }
    float PointerOnAxis(const Platform::UI::PointerEventData& data) const;

    Platform::ObjectRef<AlbumViewParams> _params;
    Platform::Vector2 _viewportSize;
    std::int32_t _visibleItemsCount = 0;
    std::int32_t _lastActivePageIndex = -1;
    std::int32_t _dragStartPage = 0;
    float _dragStartPosition = 0;
};

}  // namespace Korvashane::Engine::UI::Recyclers
