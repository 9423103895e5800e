/*
 * Supplies the page geometry for the recycling base class and decides where a drag comes to rest.
 * All positions derive from the cached viewport size, which is also the size of a page, so that
 * cache must be refreshed before the content is laid out. After each pass of the base class the
 * page nearest the centre is worked out again, and the listeners hear of it.
 */
#include "Engine/Scripts/UI/Recyclers/AlbumView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Screen.h"

namespace Korvashane::Engine::UI::Recyclers {
namespace {

bool DiffersBeyondTolerance(float a, float b) { return !Platform::Mathf::Approximately(a, b); }

}  // namespace

const AlbumViewParams& AlbumView::Params() const {
    auto* params = _params.Get();
    if (params == nullptr) throw Platform::InvalidOperationException("AlbumView: AlbumViewParams is null!");
    return *params;
}

void AlbumView::OnInitialize() {
    _params = GetComponent<AlbumViewParams>();
    if (!_params) throw Platform::InvalidOperationException("AlbumView: AlbumViewParams is null!");
    _viewportSize = ViewportSize();
    _lastActivePageIndex = -1;
    // One offscreen page gives 2 * 1 + 2 = 4 holders: the page before the current one, the current
    // one and the two after it.
    _visibleItemsCount = 2 * _params->OffscreenPagesCount() + 2;
    // The glide started at the end of a drag chooses the resting page; inertia would move the
    // content against it.
    SetInertia(false);
    if (GetMovementType() == Platform::UI::MovementType::Elastic)
        SetMovementType(Platform::UI::MovementType::Unrestricted);
}

void AlbumView::SmoothScrollTo(std::int32_t position) {
    // Before the first adapter the params are not read yet: an album without pages only logs.
    auto* params = _params.Get();
    ScrollRecyclerView::SmoothScrollTo(position, params != nullptr ? params->SmoothScrollDuration() : 0.0f);
}

std::shared_ptr<ViewHolder> AlbumView::FindActivePageViewHolder() const {
    // An unbound holder has position -1, as does an album without an active page; the second test
    // keeps the two from matching.
    for (const auto& holder : InUseViewHolders())
        if (holder->AdapterPosition == _lastActivePageIndex && _lastActivePageIndex >= 0) return holder;
    return nullptr;
}

std::int32_t AlbumView::FindFirstVisibleAdapterItemIndex() const {
    const float page = PageLength();
    // Written as a negation so that a page length that is not a number is caught too.
    if (!(page > 0)) return 0;
    // The page before the current one stays bound.
    const float index = std::trunc(GetScrollPosition() / page) - 1;
    if (!(index > 0)) return 0;
    return static_cast<std::int32_t>(std::min(index, static_cast<float>(std::numeric_limits<std::int32_t>::max())));
}

std::int32_t AlbumView::FindCurrentPageIndex() const {
    const std::int32_t count = ItemsCount();
    if (count < 1) return -1;
    const float page = PageLength();
    if (!(page > 0)) return 0;
    // Adding half a page rounds to the nearest: with pages of 1000, position 1400 gives page 1 and
    // 1600 gives page 2.
    const float index = std::trunc((GetScrollPosition() + page / 2) / page);
    if (!(index > 0)) return 0;
    return static_cast<std::int32_t>(std::min(index, static_cast<float>(count - 1)));
}

void AlbumView::RebuildContentLayout() {
    _viewportSize = ViewportSize();
    const float n = static_cast<float>(ItemsCount());
    const Platform::Vector2 size = IsHorizontalList() ? Platform::Vector2{n * _viewportSize.x, _viewportSize.y}
                                                      : Platform::Vector2{_viewportSize.x, n * _viewportSize.y};
    if (auto* content = ContentTransform()) {
        const auto current = content->SizeDelta();
        if (DiffersBeyondTolerance(current.x, size.x) || DiffersBeyondTolerance(current.y, size.y))
            content->SetSizeDelta(size);
    }
    // Holders already in use keep the old page size and place until they are moved here.
    for (const auto& holder : InUseViewHolders()) {
        if (auto* transform = holder->Transform()) {
            transform->SetSizeDelta(_viewportSize);
            if (holder->AdapterPosition >= 0) transform->SetAnchoredPosition(GetPositionForItem(holder->AdapterPosition));
        }
    }
}

float AlbumView::GetNormalizedScrollPositionForItem(std::int32_t at) const {
    const std::int32_t count = ItemsCount();
    // A single page fills the content: its resting place is the start, where a jump leaves it.
    const float fraction = count < 2 ? 0.0f : static_cast<float>(at) / static_cast<float>(count - 1);
    // Vertical positions count from the bottom, so the first page is at 1. Of three pages, the
    // last is at 1 horizontally and at 0 vertically.
    return IsHorizontalList() ? fraction : Platform::Mathf::Clamp01(1.0f - fraction);
}

Platform::Vector2 AlbumView::GetPositionForItem(std::int32_t at) const {
    const float index = static_cast<float>(at);
    return IsHorizontalList() ? Platform::Vector2{index * _viewportSize.x, 0}
                              : Platform::Vector2{0, -index * _viewportSize.y};
}

void AlbumView::OnDequeueViewHolder(ViewHolder& viewHolder) {
    // A reused holder may still have the size of an earlier viewport.
    if (auto* transform = viewHolder.Transform()) transform->SetSizeDelta(_viewportSize);
}

void AlbumView::Invalidate(bool forceUpdate) {
    // The base goes first, so the transition below sees the holders as they are now bound.
    ScrollRecyclerView::Invalidate(forceUpdate);
    InvalidatePageTransition(forceUpdate);
}

void AlbumView::OnRectTransformDimensionsChange() {
    ScrollRecyclerView::OnRectTransformDimensionsChange();
    if (!IsInitialized() || ItemsCount() < 1) return;
    const auto size = ViewportSize();
    if (!DiffersBeyondTolerance(size.x, _viewportSize.x) && !DiffersBeyondTolerance(size.y, _viewportSize.y)) return;
    RebuildContentLayout();
    SmoothScrollTo(std::clamp(FindCurrentPageIndex(), 0, ItemsCount() - 1));
}

float AlbumView::PointerOnAxis(const Platform::UI::PointerEventData& data) const {
    return IsHorizontalList() ? data.position.x : data.position.y;
}

void AlbumView::OnBeginDrag(Platform::UI::PointerEventData& data) {
    ScrollRecyclerView::OnBeginDrag(data);
    // The turn counts from the page where the drag began. A drag from page 1 that already shows
    // mostly page 2 still ends on page 2, not on 3.
    _dragStartPage = FindCurrentPageIndex();
    _dragStartPosition = PointerOnAxis(data);
}

void AlbumView::OnEndDrag(Platform::UI::PointerEventData& data) {
    ScrollRecyclerView::OnEndDrag(data);
    if (_dragStartPage == -1) return;
    const std::int32_t count = ItemsCount();
    if (count < 1) return;
    const float screen = static_cast<float>(IsHorizontalList() ? Platform::Screen::Width() : Platform::Screen::Height());
    const float travelled = PointerOnAxis(data) - _dragStartPosition;
    // Later pages lie to the right and, on screens whose y grows upwards, below: a finger
    // moving left, or up, turns toward them.
    float swipe = screen > 0 ? travelled / screen : 0.0f;
    // On a screen 1080 wide, a finger moving 200 to the left gives -0.185, flipped to 0.185. That
    // exceeds the default threshold of 0.15 and turns to the next page; a shorter swipe glides
    // back to the starting page.
    if (IsHorizontalList()) swipe = -swipe;
    std::int32_t step = 0;
    if (std::fabs(swipe) > Params().SwipePageThreshold()) step = swipe >= 0 ? 1 : -1;
    SmoothScrollTo(std::clamp(_dragStartPage + step, 0, count - 1));
}

void AlbumView::InvalidatePageTransition(bool forceUpdate) {
    const std::int32_t active = FindCurrentPageIndex();
    const std::int32_t previous = _lastActivePageIndex;
    if (active != previous || forceUpdate) {
        // Stored before the call, so a listener that asks the album for its active page gets the
        // new one.
        _lastActivePageIndex = active;
        if (OnActivePageChangedListener) OnActivePageChangedListener(AlbumPageChangedEventArgs(*this, active, previous));
    }
    // The local pointer keeps the listener alive even if it replaces itself during the loop.
    if (auto listener = OnPageTransitionListener) {
        // A copy: the listener may rebind pages while it is told.
        const auto holders = InUseViewHolders();
        for (const auto& holder : holders) {
            const std::int32_t page = holder->AdapterPosition;
            const std::int32_t direction = active < page ? -1 : (active == page ? 0 : 1);
            listener->OnAlbumPageTransition(
                *this, *holder, NormalizePageTransitionOffset(CalculatePageTransitionOffset(page), direction));
        }
    }
}

float AlbumView::CalculatePageTransitionOffset(std::int32_t adapterPosition) const {
    const float page = PageLength();
    if (adapterPosition == -1 || !(_viewportSize.x > 0) || !(_viewportSize.y > 0))
        return std::numeric_limits<float>::quiet_NaN();
    // With pages of 1000 and position 1500, page 1 gives 0.5 and page 2 gives -0.5.
    return (GetScrollPosition() - page * static_cast<float>(adapterPosition)) / page;
}

float AlbumView::NormalizePageTransitionOffset(float pageOffset, std::int32_t transitionDirection) {
    // Pages ahead, and the active page until it is in place, use the incoming scale: -0.5 becomes
    // 0.5. Otherwise the sign is flipped, so 0.5 becomes -0.5, with -1 as the limit.
    if (transitionDirection < 0 || (transitionDirection == 0 && pageOffset <= 0))
        return Platform::Mathf::Clamp01(pageOffset + 1);
    if (pageOffset > 1) return -1;
    return std::min(-pageOffset, 0.0f);
}

void AlbumView::OnDestroy() {
    // Dropped before the base shuts down, so nothing that happens there reaches the listeners.
    OnActivePageChangedListener = nullptr;
    OnPageTransitionListener = nullptr;
    ScrollRecyclerView::OnDestroy();
}

}  // namespace Korvashane::Engine::UI::Recyclers
